/*
 * Checks the store's length limits on both backends. The set-up gives every test one order and one
 * quotation holding a first item, and each case writes a mark, note or address through one of the
 * store's ways in. A text past its limit must fail with a StoreError of kind Refused whose reason
 * gives the count, and must add no QuoteHistory row. A text at the limit must be stored, and a
 * duplicate of an item whose mark is at the limit must still fit.
 */
#include "engine/quotestore/TextLimits.h"
#include "engine/common/StoreError.h"
#include "engine/quotestore/ItemCopies.h"
#include "engine/quotestore/ItemRows.h"
#include "engine/quotestore/Quotation.h"
#include "tests/engine/quotestore/ItemSamples.h"
#include "tests/engine/quotestore/StoreFixture.h"

#include <functional>

namespace vexa::test {

namespace {

// The order and quotation the set-up adds; writeMark and duplicateItem address items by these
// numbers.
constexpr int32_t kKey = 70431;
constexpr int32_t kQuoteNumber = 4031;

class TextLimitsTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        addOrder(kKey, kQuoteNumber);
        m_quotation = std::make_unique<Quotation>(m_definition);
        m_quotation->setUniqueKey(kKey);
        // Gives the quotation item 1, the item the writeMark cases change.
        m_quotation->addItem(std::make_shared<Item>(sampleItem()));
    }

    std::unique_ptr<Quotation> m_quotation;
};

// Joins `times` copies of piece; a count of zero or less gives an empty string.
std::string repeated(const std::string& piece, int times)
{
    std::string text;
    for (int index = 0; index < times; ++index) {
        text += piece;
    }
    return text;
}

// A mark, note or address longer than a document prints is refused with the
// numbers, on every way in; one of the most characters kept is stored.
TEST_P(TextLimitsTest, MarksAndNotesAreKeptUpToWhatADocumentPrints)
{
    const auto newItem = [this](const std::string& mark) {
        auto item = std::make_shared<Item>(sampleItem());
        item->setMark(mark);
        m_quotation->addItem(item);
    };
    // clang-format off
    struct Case {
        const char* what;
        std::function<void()> write;
        const char* refusal; // nullptr: stored
    };
    // Rows run in order on the same quotation, so the 2000-character note is stored before the
    // 2001-character one is refused, and the checks after the loop rely on that. The third row is
    // 100 four-byte pieces, 400 bytes, yet must be stored, so the limit counts characters rather
    // than bytes.
    const Case cases[] = {
        {"a new item's mark of 100",      [&] { newItem(std::string(100, 'm')); },                                    nullptr},
        {"a new item's mark of 101",      [&] { newItem(std::string(101, 'm')); },                                    "the mark has 101 characters; at most 100 are kept"},
        {"100 marks outside the BMP",     [&] { newItem(repeated("\xF0\x9F\x94\xA5", 100)); },                         nullptr},
        {"a mark written of 101",         [&] { store::writeMark(m_definition, kKey, kQuoteNumber, 1, std::string(101, 'm')); }, "the mark has 101 characters; at most 100 are kept"},
        {"a 12 MB mark",                  [&] { store::writeMark(m_definition, kKey, kQuoteNumber, 1, std::string(12u << 20, 'm')); }, "the mark has 12582912 characters"},
        {"a note of 2000",                [&] { m_quotation->setQuotationNote(std::string(2000, 'n')); },             nullptr},
        {"a note of 2001",                [&] { m_quotation->setQuotationNote(std::string(2001, 'n')); },             "the quotation note has 2001 characters; at most 2000 are kept"},
        {"a delivery address of 2001",    [&] { m_quotation->setDeliveryAddress(std::string(2001, 'a')); },           "the delivery address has 2001 characters; at most 2000 are kept"},
    };
    // clang-format on
    for (const Case& row : cases) {
        // Taken before each row, so a refused row is shown to have added no history of its own
        // even after earlier rows did.
        const int historyBefore = scalar(QStringLiteral("SELECT COUNT(*) FROM QuoteHistory")).toInt();
        try {
            row.write();
            // Reached only when the write did not throw; a row that carries a refusal text fails
            // here.
            EXPECT_EQ(row.refusal, nullptr) << row.what << " was stored";
        } catch (const StoreError& e) {
            // An ASSERT ends the whole test, not just this row, when a row meant to be stored was
            // refused.
            ASSERT_NE(row.refusal, nullptr) << row.what << ": " << e.what();
            EXPECT_EQ(e.kind(), StoreError::Kind::Refused) << row.what;
            // Only a substring is searched for, so the 12 MB row checks the count 12582912 (12 <<
            // 20) without the rest of the message.
            EXPECT_NE(e.reason().find(row.refusal), std::string::npos) << row.what << ": " << e.reason();
            EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM QuoteHistory")).toInt(), historyBefore)
                << row.what;
        }
    }
    // 100 comes from the rows stored at the limit; a stored 101-character mark would have raised
    // it.
    EXPECT_EQ(scalar(QStringLiteral("SELECT MAX(LENGTH(Mark)) FROM NewItem")).toInt(), 100);
    // 2000, not 2001: the refused longer note left the one stored before it in place.
    EXPECT_EQ(scalar(QStringLiteral("SELECT LENGTH(QuoteNote) FROM Quotation")).toInt(), 2000);
}

TEST_P(TextLimitsTest, ACopyOfAMarkOfTheMostCharactersKeptStillFits)
{
    auto item = std::make_shared<Item>(sampleItem());
    // 100 characters, exactly the limit, with a Z last so the test can see where the copy shortens
    // the mark.
    item->setMark(std::string(99, 'm') + "Z");
    const int32_t original = m_quotation->addItem(item);
    const int32_t copy = store::duplicateItem(m_definition, kKey, kQuoteNumber, original);
    const QString mark = scalar(QStringLiteral("SELECT Mark FROM NewItem WHERE Item = ?"), {copy}).toString();
    // The copy is not refused: its mark is held at exactly kMostMarkCharacters, whatever the copy
    // changes in it.
    EXPECT_EQ(mark.size(), store::kMostMarkCharacters);
    EXPECT_TRUE(mark.startsWith(QString(50, QLatin1Char('m'))));
    // The leading m's are kept and the Z is gone, so the mark was shortened from its end.
    EXPECT_FALSE(mark.contains(QLatin1Char('Z')));
}

INSTANTIATE_TEST_SUITE_P(Backends, TextLimitsTest, ::testing::Values("SQLite", "PostgreSQL"));

} // namespace

} // namespace vexa::test
