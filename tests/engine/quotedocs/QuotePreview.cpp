// Makes sample quotation documents of every template into a folder, to be looked
// at (soffice --headless --convert-to pdf, pdftoppm -png).
//
//     quote_document_preview OUTPUT_FOLDER

#include "tests/engine/quotedocs/QuoteFixture.h"

#include "engine/ga/DocumentLayer.h"
#include "engine/quotedocs/QuoteDocument.h"

#include <iostream>

int main(int argc, char** argv)
{
    using namespace vexa::quotedocs;
    if (argc != 2) {
        std::cerr << "usage: quote_document_preview OUTPUT_FOLDER\n";
        return 2;
    }
    struct Sample {
        QuoteType type;
        vexa::Heatpipe kind;
        int items;
    };
    // Both letters with one item, with seven (the price summary pushes the closing
    // towards the page end) and with twelve (two continuation pages), of each kind.
    const Sample samples[] = {{QuoteType::Dubai, vexa::Heatpipe::Heat_Pipe_Only, 1},
                              {QuoteType::Dubai, vexa::Heatpipe::Heat_Pipe_Only, 7},
                              {QuoteType::Dubai, vexa::Heatpipe::Chilled_Water, 7},
                              {QuoteType::Dubai, vexa::Heatpipe::Refrigerant, 12},
                              {QuoteType::United_Kingdom, vexa::Heatpipe::Heat_Pipe_Only, 1},
                              {QuoteType::United_Kingdom, vexa::Heatpipe::Chilled_Water, 7},
                              {QuoteType::United_Kingdom, vexa::Heatpipe::Refrigerant, 12}};
    try {
        int number = 1;
        for (const Sample& s : samples) {
            QuoteDocumentInput input = test::sampleQuotation(s.type, s.kind, s.items);
            input.header.quoteNumber = number++;
            const auto doc = buildQuoteDocument(input, vexa::ga::templatesFolder());
            std::cout << saveQuoteDocument(doc, argv[1], input.header.quoteNumber).string() << '\n';
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
