/*
 * Data-driven Qt tests for three input readers: switchValue, which pulls a named switch's value
 * from a command line; quoteIdFrom, which turns that value into a whole-number key; and
 * readNumber, which decides whether a box's whole text is a number. Each _data slot lists rows
 * that its matching slot fetches and compares. Two further slots check the sign of negative zero
 * and the rejection of very long text.
 */
#include "app/common/CommandLine.h"
#include "app/common/NumberInput.h"
#include "tests/app/AppTestSupport.h"

#include <cmath>

using namespace vexa::app;

class InputTest : public QObject {
    Q_OBJECT
private slots:
    // The rows show how names are matched: case is ignored, blanks around the name are ignored,
    // and a switch without '=' is skipped. The value ends at the next switch or at the end of the
    // line, with its outer blanks trimmed and inner blanks kept ("12 34 " gives "12 34"). An
    // absent switch gives an empty string.
    void switchValue_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("value");
        // clang-format off
        QTest::newRow("plain")                       << "/QUOTEID=1234"                    << "1234";
        QTest::newRow("lower case, blanks, second")  << "/quoteid= 77 /OTHER=5"            << "77";
        QTest::newRow("blanks round the name")       << "/ QuoteId =9"                     << "9";
        QTest::newRow("after another switch")        << "/USER=ann /QUOTEID=42"            << "42";
        QTest::newRow("switch without value first")  << "/X /QUOTEID=8"                    << "8";
        QTest::newRow("absent")                      << "/USER=ann"                        << "";
        QTest::newRow("empty line")                  << ""                                 << "";
        QTest::newRow("value runs to the end")       << "/QUOTEID=12 34 "                  << "12 34";
        // clang-format on
    }
    void switchValue()
    {
        QFETCH(QString, line);
        QFETCH(QString, value);
        // The name is passed in upper case while some lines use lower or mixed case.
        QCOMPARE(vexa::app::switchValue(line, QStringLiteral("QUOTEID")), value);
    }

    // The rows show that the leading number is taken ("15abc" gives 15) and that halves round to
    // even (2.5 gives 2, 3.5 gives 4). No digits, no switch, or a value beyond 32 bits gives 0
    // rather than a wrapped number.
    void quoteId_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("key");
        // clang-format off
        QTest::newRow("key")                 << "/QUOTEID=1234"        << 1234;
        QTest::newRow("zero")                << "/QUOTEID=0"           << 0;
        QTest::newRow("no switch")           << ""                     << 0;
        QTest::newRow("leading number")      << "/QUOTEID=15abc"       << 15;
        QTest::newRow("no number")           << "/QUOTEID=abc"         << 0;
        QTest::newRow("half to even down")   << "/QUOTEID=2.5"         << 2;
        QTest::newRow("half to even up")     << "/QUOTEID=3.5"         << 4;
        QTest::newRow("beyond 32 bits")      << "/QUOTEID=99999999999" << 0;
        // clang-format on
    }
    void quoteId()
    {
        QFETCH(QString, line);
        QFETCH(int, key);
        QCOMPARE(quoteIdFrom(line), key);
    }

    // The whole text must be a plain number with a point for decimals. Blanks around it and a
    // trailing line break are allowed. Commas, units, hex, inf, nan, 1e400 and non-ASCII digits
    // are all rejected.
    void readNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<double>("value");
        // clang-format off
        QTest::newRow("whole")               << "33"           << true  << 33.0;
        QTest::newRow("decimal")             << "27.5"         << true  << 27.5;
        QTest::newRow("blanks round")        << "  18 "        << true  << 18.0;
        QTest::newRow("plus sign")           << "+5"           << true  << 5.0;
        QTest::newRow("negative zero")       << "-0"           << true  << 0.0;
        QTest::newRow("point first")         << ".5"           << true  << 0.5;
        QTest::newRow("exponent")            << "1e3"          << true  << 1000.0;
        QTest::newRow("trailing line break") << "33\n"         << true  << 33.0;
        QTest::newRow("comma decimal")       << "12,5"         << false << 0.0;
        QTest::newRow("thousands")           << "1,200"        << false << 0.0;
        QTest::newRow("text")                << "abc"          << false << 0.0;
        QTest::newRow("number then text")    << "12mm"         << false << 0.0;
        QTest::newRow("line break inside")   << "3\n3"         << false << 0.0;
        QTest::newRow("empty")               << ""             << false << 0.0;
        QTest::newRow("sign only")           << "-"            << false << 0.0;
        QTest::newRow("two points")          << "1.2.3"        << false << 0.0;
        QTest::newRow("exponent no digits")  << "1e"           << false << 0.0;
        QTest::newRow("infinity")            << "inf"          << false << 0.0;
        QTest::newRow("not a number")        << "nan"          << false << 0.0;
        QTest::newRow("hexadecimal")         << "0x10"         << false << 0.0;
        QTest::newRow("too large")           << "1e400"        << false << 0.0;
        QTest::newRow("arabic digits")       << "\u0663\u0663" << false << 0.0;
        // clang-format on
    }
    void readNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, numeric);
        QFETCH(double, value);
        const auto read = vexa::app::readNumber(text);
        // A rejected text comes back as an empty optional, so its value is compared only for
        // numeric rows.
        QCOMPARE(read.has_value(), numeric);
        if (numeric) {
            QCOMPARE(*read, value);
        }
    }

    // Equality cannot tell -0 from 0, so the sign bit is checked on its own.
    void negativeZeroKeepsItsSign() { QVERIFY(std::signbit(*vexa::app::readNumber(QStringLiteral("-0")))); }

    void veryLongTextIsNotANumber()
    {
        // Neither 5000 nines followed by a letter nor 100000 letters may be accepted as a number.
        QVERIFY(!vexa::app::readNumber(QString(5000, QLatin1Char('9')) + QStringLiteral("x")).has_value());
        QVERIFY(!vexa::app::readNumber(QString(100000, QLatin1Char('a'))).has_value());
    }
};

VEXA_QTEST_MAIN(InputTest)
#include "InputTest.moc"
