#pragma once

#include "engine/state/Enumerations.h"

#include <cstdint>
#include <string>
#include <vector>

// What a quotation document is made from: the quotation's header and prices as
// the quote manager shows them, and the fields of each item the document prints.
// Plain records, so that the document is made and tested without a database; the
// program fills them from its quotation (app/quotedocs).
namespace vexa::quotedocs {

enum class QuoteType { United_Kingdom, Dubai };

// The customer and the quotation's references, texts already trimmed.
struct QuoteHeader {
    int32_t quoteNumber = 0;
    std::string contactName;
    std::string companyName;
    std::string addressLines[4];
    std::string telephone;
    std::string fax;
    std::string projectRef;
    std::string deliveryWeek;
    // The letter of the issued revision the document is made for ("B"); empty for
    // a document of the live quotation, the draft of the next revision.
    std::string revision;
};

// The price boxes of the quote manager, pounds sterling (discount in percent).
struct QuotePrices {
    double exWorks = 0;
    double discount_percent = 0;
    double netExWorks = 0;
    double freight = 0;
    double customsDuty = 0;
    double installation = 0;
    double totalPrice = 0;
};

// The fields of one quotation item that its document prints (units as the item
// record keeps them: m3/s, mm, m/s, kW, degC, Pa, kPa, kg).
struct QuoteItem {
    int32_t ItemNo = 0;
    std::string Mark;
    Heatpipe OptHeatpipeType = Heatpipe::Heat_Pipe_Only;
    double ExWorksPrice_UK = 0;
    int32_t Qty = 0;
    double AirFlowRate = 0;
    int32_t Height = 0;
    int32_t Width = 0;
    double AirVelocity = 0;
    std::string FinMaterial;
    double PreCoolSaving = 0;
    double Duty = 0;
    double ReHeatSaving = 0;
    double DB1 = 0, DB2 = 0, DB3 = 0, DB4 = 0;
    double WB1 = 0, WB2 = 0, WB3 = 0, WB4 = 0;
    std::string FinType_HP;
    int32_t Rows_HP = 0;
    int32_t FPI_HP = 0;
    double PressureDrop = 0;
    std::string FinType_CC;
    int32_t FPI_CC = 0;
    int32_t Rows_CC = 0;
    double InletWaterTemp = 0;
    double OutletWaterTemp = 0;
    double AirPressureDrop = 0;
    double FluidPressureDrop = 0;
    double EvaporatingTemp = 0;
    std::string ConnectionSize;
    std::string InletConnectionSize;
    std::string OutletConnectionSize;
    CasingMat CasingMaterial = CasingMat::Galvanised;
    HeatpipeStyling HeatpipeStyle = HeatpipeStyling::Straight_Heatpipe;
    Drainpan DrainpanType = Drainpan::None;
    bool StainlessSteelDrainpan = false;
    Orient Orientation = Orient::Hor;
    bool Eliminators = false;
    std::string Sizes;
    int32_t Weight = 0;
};

// One sales contact of the Dubai office, signing its quotations.
struct SalesContact {
    std::string userName; // the quote program's user name it belongs to
    std::string displayName;
    std::string jobTitle; // may be empty
    std::string email;
    std::string mobile; // may be empty
};

struct QuoteDocumentInput {
    QuoteType type = QuoteType::Dubai;
    QuoteHeader header;
    QuotePrices prices;
    std::vector<QuoteItem> items; // in the quotation's order
    SalesContact contact;         // Dubai only
};

} // namespace vexa::quotedocs
