/*
 * Tests quotation status in two parts. First come the pure rules: how a stored status is shown
 * against a valid-until date, and how status names are read back. Then comes storage through
 * writeStatus and readStatus on both backends. A new quotation is a Draft with no date, and
 * issuing sets valid-until from a settings value. A lost reason must be present and must fit its
 * column. Expired statuses and missing quotations are refused, and the list of lost reasons can be
 * edited.
 */
#include "engine/common/StoreError.h"
#include "engine/quotestore/Quotation.h"
#include "engine/quotestore/QuotationStatus.h"
#include "tests/engine/quotestore/StoreFixture.h"

#include <QSettings>

namespace vexa::test {

namespace {

using store::QuoteStatus;

constexpr int32_t kKey = 90211;
constexpr int32_t kQuoteNumber = 24031;
// A fixed day is passed in as today, so no result depends on the real clock.
const QDate kToday(2026, 12, 12);

// A stored status and valid-until date, with the status expected to be shown for them.
struct ShownCase {
    QuoteStatus stored;
    QDate validUntil;
    QuoteStatus shown;
};

TEST(QuotationStatusRules, ExpiryShowsOnOpenQuotationsOnly)
{
    // Only Draft and Issued quotations show as Expired, and only when the date is before today. A
    // date equal to today is still valid, an invalid date never expires, and Won and Lost never
    // change.
    const std::vector<ShownCase> cases = {
        {QuoteStatus::Draft, QDate(), QuoteStatus::Draft},
        {QuoteStatus::Issued, QDate(), QuoteStatus::Issued},
        {QuoteStatus::Issued, kToday.addDays(1), QuoteStatus::Issued},
        {QuoteStatus::Issued, kToday, QuoteStatus::Issued}, // valid through its last day
        {QuoteStatus::Issued, kToday.addDays(-1), QuoteStatus::Expired},
        {QuoteStatus::Draft, kToday.addDays(-1), QuoteStatus::Expired},
        {QuoteStatus::Won, kToday.addDays(-400), QuoteStatus::Won},
        {QuoteStatus::Lost, kToday.addDays(-1), QuoteStatus::Lost},
    };
    for (const ShownCase& entry : cases) {
        EXPECT_EQ(store::shownStatus(entry.stored, entry.validUntil, kToday), entry.shown)
            << store::statusName(entry.stored).toStdString() << " until "
            << entry.validUntil.toString(Qt::ISODate).toStdString();
    }
}

TEST(QuotationStatusRules, NamesReadInAnyCase)
{
    for (const QuoteStatus status : {QuoteStatus::Draft, QuoteStatus::Issued, QuoteStatus::Won,
                                     QuoteStatus::Lost, QuoteStatus::Expired}) {
        // Each name, upper-cased, reads back as the same status.
        EXPECT_EQ(store::statusFromName(store::statusName(status).toUpper()), status);
    }
    // An unknown name gives an empty optional, not a default status.
    EXPECT_FALSE(store::statusFromName(QStringLiteral("Open")).has_value());
}

class StatusTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        if (!IsSkipped()) {
            addOrder(kKey, kQuoteNumber);
            // Setting the key on a temporary Quotation is the only step after adding the order,
            // and the tests then find a Draft record for this key and quote number.
            Quotation(m_definition).setUniqueKey(kKey);
        }
    }

    void TearDown() override
    {
        // Removes the validity setting so that later tests see the default again.
        QSettings(QStringLiteral("ArdelVexa"), QStringLiteral("ArdelVexa"))
            .remove(QStringLiteral("Quotation/ValidDays"));
        StoreTest::TearDown();
    }

    // Reads the record afresh from the store on every call.
    store::StatusRecord stored() { return store::readStatus(m_definition, kKey, kQuoteNumber); }
};

TEST_P(StatusTest, ANewQuotationIsADraftWithoutADate)
{
    EXPECT_EQ(stored().stored, QuoteStatus::Draft);
    EXPECT_FALSE(stored().validUntil.isValid());
}

TEST_P(StatusTest, IssuingSetsValidUntilFromTheSetting)
{
    store::writeStatus(m_definition, kKey, kQuoteNumber, QuoteStatus::Issued, {}, kToday);
    EXPECT_EQ(stored().stored, QuoteStatus::Issued);
    // With no setting, issuing gives 30 days from the date passed in.
    EXPECT_EQ(stored().validUntil, kToday.addDays(30));

    QSettings(QStringLiteral("ArdelVexa"), QStringLiteral("ArdelVexa"))
        .setValue(QStringLiteral("Quotation/ValidDays"), 14);
    store::writeStatus(m_definition, kKey, kQuoteNumber, QuoteStatus::Issued, {}, kToday);
    EXPECT_EQ(stored().validUntil, kToday.addDays(14));

    // Winning keeps the date the offer was made against.
    store::writeStatus(m_definition, kKey, kQuoteNumber, QuoteStatus::Won, {}, kToday.addDays(60));
    EXPECT_EQ(stored().stored, QuoteStatus::Won);
    EXPECT_EQ(stored().validUntil, kToday.addDays(14));
}

TEST_P(StatusTest, LostNeedsAReasonThatFitsItsColumn)
{
    // Holds exactly kLostReasonLength characters; per the expected message that is 60, so one more
    // is refused.
    const QString longest(store::kLostReasonLength, QLatin1Char('x'));
    try {
        store::writeStatus(m_definition, kKey, kQuoteNumber, QuoteStatus::Lost, longest + QLatin1Char('x'));
        FAIL() << "a reason of 61 characters was accepted";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.reason(), "the lost reason has 61 characters; at most 60 are kept");
    }
    // A reason of only blanks is refused, and the status stays Draft.
    EXPECT_THROW(
        store::writeStatus(m_definition, kKey, kQuoteNumber, QuoteStatus::Lost, QStringLiteral("  ")),
        StoreError);
    EXPECT_EQ(stored().stored, QuoteStatus::Draft);

    // The leading blank is trimmed, so the stored reason is the 60-character string, which fits.
    store::writeStatus(m_definition, kKey, kQuoteNumber, QuoteStatus::Lost, QStringLiteral(" ") + longest);
    EXPECT_EQ(stored().stored, QuoteStatus::Lost);
    EXPECT_EQ(stored().lostReason, longest);

    store::writeStatus(m_definition, kKey, kQuoteNumber, QuoteStatus::Draft);
    // Moving back to Draft clears the lost reason.
    EXPECT_EQ(stored().lostReason, QString());
}

TEST_P(StatusTest, ExpiredAndMissingQuotationsAreRefused)
{
    EXPECT_THROW(store::writeStatus(m_definition, kKey, kQuoteNumber, QuoteStatus::Expired), StoreError);
    // No quotation has this quote number, so writing it is refused.
    EXPECT_THROW(store::writeStatus(m_definition, kKey, kQuoteNumber + 1, QuoteStatus::Won), StoreError);
    EXPECT_THROW(store::readStatus(m_definition, kKey + 1, kQuoteNumber), StoreError);
    EXPECT_EQ(stored().stored, QuoteStatus::Draft);
}

TEST_P(StatusTest, TheLostReasonListIsEditable)
{
    EXPECT_TRUE(store::lostReasons(m_definition).contains(QStringLiteral("Price")));
    store::addLostReason(m_definition, QStringLiteral("Spec changed"));
    store::addLostReason(m_definition, QStringLiteral("Spec changed"));
    // Adding the same reason twice keeps a single entry.
    EXPECT_EQ(store::lostReasons(m_definition).count(QStringLiteral("Spec changed")), 1);
    store::removeLostReason(m_definition, QStringLiteral("Price"));
    EXPECT_FALSE(store::lostReasons(m_definition).contains(QStringLiteral("Price")));
    // A reason over the length limit is refused for the list as well.
    EXPECT_THROW(store::addLostReason(m_definition, QString(61, QLatin1Char('r'))), StoreError);
}

INSTANTIATE_TEST_SUITE_P(Backends, StatusTest, ::testing::Values("SQLite", "PostgreSQL"));

} // namespace

} // namespace vexa::test
