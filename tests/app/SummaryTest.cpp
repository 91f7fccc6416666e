/*
 * Exercises the summary window: the text it builds from the main window and a costing window, the
 * fields it rewrites in its own format, comments added at its end, saving as RTF, the failures of
 * saving, and printing to a PDF when no printer is set up. line builds each summary line as label,
 * two tabs, value, tab and unit; CostingWindow stands in for the costing window with just the
 * named controls the summary reads. readRtfBack turns a saved file back into text, and
 * readPdfWords with lineOf read a PDF's words by position through pdftotext, so checkSummaryPage
 * can test the layout on paper. The clock is fixed once in initTestCase so the date line can be
 * compared.
 */
#include "app/reports/RtfWriter.h"
#include "app/reports/frmSummary.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/ModalScript.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextEdit>

using namespace vexa::app;

namespace {

// The rule of 100 hyphens the summary writes between blocks; on paper it must stay one word, that
// is one unbroken line.
const QString kHyphens(100, QLatin1Char('-'));

// Each summary line has all four parts, so a heading alone still ends in three tabs and an empty
// line reads "\t\t\t".
QString line(const QString& label, const QString& value = {}, const QString& unit = {})
{
    return label + "\t\t" + value + "\t" + unit;
}

// A costing window as far as the summary reads it: the options, size and weight
// by their object names.
struct CostingWindow {
    // Controls are children of the window, so they go with it; the summary finds them by object
    // name, and horseshoe is checked unless a test picks straight.
    CostingWindow()
    {
        window.setObjectName("frmCosting");
        casing = add<QComboBox>("lstcasematcost");
        casing->addItems({"Galvanised sheet", "Stainless sheet"});
        drainPan = add<QComboBox>("lstdpcost");
        drainPan->addItems({"No Drainpan", "Flat Drainpan", "Sloping Drainpan", "Perforated Base"});
        stainlessDrainPan = add<QCheckBox>("chkDPCaseMat");
        horseshoe = add<QRadioButton>("optHorseshoe");
        straight = add<QRadioButton>("optStraight");
        horseshoe->setChecked(true);
        orientation = add<QComboBox>("cmbVerHor");
        orientation->addItems({"Vertical", "Horizontal"});
        eliminators = add<QCheckBox>("chkElims");
        sizes = add<QLineEdit>("txtSizes");
        weight = add<QLineEdit>("txtWeight");
    }
    template <typename T>
    T* add(const char* name)
    {
        // Parented to the window, which owns and deletes it; the returned pointer does not own it.
        auto* control = new T(&window);
        control->setObjectName(name);
        return control;
    }

    QWidget window;
    QComboBox *casing, *drainPan, *orientation;
    QCheckBox *stainlessDrainPan, *eliminators;
    QRadioButton *horseshoe, *straight;
    QLineEdit *sizes, *weight;
};

// The RTF the summary writes, read back: paragraphs become line feeds, tab marks
// tabs, \uN characters; the header groups are skipped.
QString readRtfBack(const QByteArray& rtf)
{
    QString text;
    // The body starts after the first font size control word and the space that ends it;
    // everything before is header groups.
    const qsizetype bodyStart = rtf.indexOf("\\fs");
    qsizetype i = rtf.indexOf(' ', bodyStart) + 1;
    // The last brace closes the outer group, so reading stops before it.
    const qsizetype end = rtf.lastIndexOf('}');
    while (i < end) {
        const char c = rtf.at(i);
        // Raw line ends and braces belong to the RTF structure, not to the text.
        if (c == '\r' || c == '\n' || c == '{' || c == '}') {
            ++i; // line ends and groups are the writer's, not the text's
        } else if (c != '\\') {
            text += QLatin1Char(c);
            ++i;
        } else if (QByteArray("\\{}").contains(rtf.at(i + 1))) {
            text += QLatin1Char(rtf.at(i + 1));
            i += 2;
        } else {
            // A control word: letters, then an optional signed number, then an optional space that
            // belongs to the word.
            qsizetype j = i + 1;
            while (j < end && std::isalpha(static_cast<unsigned char>(rtf.at(j)))) {
                ++j;
            }
            const QByteArray word = rtf.mid(i + 1, j - i - 1);
            qsizetype k = j;
            while (k < end && (rtf.at(k) == '-' || std::isdigit(static_cast<unsigned char>(rtf.at(k))))) {
                ++k;
            }
            const int number = rtf.mid(j, k - j).toInt();
            if (k < end && rtf.at(k) == ' ') {
                ++k;
            }
            if (word == "par") {
                text += QLatin1Char('\n');
            } else if (word == "tab") {
                text += QLatin1Char('\t');
            } else if (word == "u") {
                text += QChar(static_cast<char16_t>(number < 0 ? number + 0x10000 : number));
                ++k; // the "?" for readers without Unicode
            }
            // Control words other than par, tab and u add nothing to the text.
            i = k;
        }
    }
    return text;
}

// A word of a PDF page and its box in points, as pdftotext -bbox reports it.
struct PageWord {
    // left, top and right in points; the bottom is not kept.
    QString text;
    double left, top, right;
};

struct PdfPages {
    // Pages counted in the output; size is that of the last page read.
    int count = 0;
    QSizeF size;
    QList<PageWord> words;
};

PdfPages readPdfWords(const QString& pdf)
{
    QProcess process;
    process.start("pdftotext", {"-bbox", pdf, "-"});
    // Waits up to 60 seconds for pdftotext; whatever it wrote by then is parsed.
    process.waitForFinished(60000);
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    PdfPages pages;
    static const QRegularExpression page(R"re(<page width="([\d.]+)" height="([\d.]+)")re");
    for (auto match = page.globalMatch(html); match.hasNext();) {
        const auto found = match.next();
        ++pages.count;
        pages.size = QSizeF(found.captured(1).toDouble(), found.captured(2).toDouble());
    }
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re");
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const auto found = match.next();
        // Only &amp; is turned back; the texts compared here contain no other entity.
        pages.words.append(PageWord{found.captured(4).replace("&amp;", "&"), found.captured(1).toDouble(),
                                    found.captured(2).toDouble(), found.captured(3).toDouble()});
    }
    return pages;
}

// The words on the line of the last word (in reading order) that reads label.
QList<PageWord> lineOf(const PdfPages& pages, const QString& label)
{
    QList<PageWord> line;
    for (auto first = pages.words.rbegin(); first != pages.words.rend(); ++first) {
        if (first->text == label) {
            for (const PageWord& other : pages.words) {
                // Words whose tops lie within 1.5 points of the label's count as the same line;
                // they are gathered in reading order.
                if (std::abs(other.top - first->top) < 1.5) {
                    line.append(other);
                }
            }
            break;
        }
    }
    return line;
}

// A summary on paper: one A4 page; the state heading and the hyphen rules each on
// one line; every state value starting under its "(n)", and the single values
// under "(1)" with their units beside them.
void checkSummaryPage(const QString& pdf)
{
    const PdfPages pages = readPdfWords(pdf);
    QCOMPARE(pages.count, 1);
    // 595.3 by 841.9 points is A4 portrait.
    QVERIFY2(std::abs(pages.size.width() - 595.3) < 1 && std::abs(pages.size.height() - 841.9) < 1,
             "the page is A4 portrait");
    QVERIFY(std::any_of(pages.words.begin(), pages.words.end(),
                        [](const PageWord& w) { return w.text == kHyphens; }));
    const QList<PageWord> heading = lineOf(pages, "(1)");
    // The heading row must hold just (1) to (4), four words.
    QCOMPARE(heading.size(), 4);
    QCOMPARE(heading.at(3).text, QStringLiteral("(4)"));
    // A third of the width of "(1)" is roughly one character, the tolerance for what counts as
    // under a heading.
    const double cell = (heading.at(0).right - heading.at(0).left) / 3;
    // clang-format off
    const QList<std::pair<QString, QStringList>> rows{
        {"Dry",      {"46.0", "39.8", "14.0", "20.3"}},
        {"Wet",      {"27.5", "25.9", "13.2", "16.1"}},
        {"Relative", {"25", "33", "91", "66"}},
        {"Ratio",    {"0.0154", "0.0154", "0.0092", "0.0092"}},
        {"Enthalpy", {"86.01", "79.56", "37.26", "43.73"}},
        {"Pre",      {"32.4", "kW"}},
        {"Air",      {"98", "Pa"}},
        {"Size:",    {"N/A", "N/A"}},
    };
    // clang-format on
    for (const auto& [label, values] : rows) {
        QList<PageWord> line = lineOf(pages, label);
        // Drops the label's words, which lie left of the first column by more than one character.
        line.erase(std::remove_if(line.begin(), line.end(),
                                  [&](const PageWord& w) { return w.left < heading.at(0).left - cell; }),
                   line.end());
        QCOMPARE(line.size(), values.size());
        for (qsizetype i = 0; i < values.size(); ++i) {
            QCOMPARE(line.at(i).text, values.at(i));
            if (values.size() == 4) {
                // Each of four state values must start within half a character of its heading.
                QVERIFY2(std::abs(line.at(i).left - heading.at(i).left) < cell / 2,
                         qPrintable(label + " " + values.at(i) + " is not under " + heading.at(i).text));
            }
        }
        // Single values and N/A pairs must start under "(1)" too.
        QVERIFY2(std::abs(line.at(0).left - heading.at(0).left) < cell / 2, qPrintable(label));
    }
}

} // namespace

class SummaryTest : public QObject {
    Q_OBJECT

private:
    // A calculated unit as the main window shows it; the results are typed in, so
    // that every line can be compared as a whole.
    void fillMainWindow(StartedMain& main, const QString& coil)
    {
        // Picks the coil type by its radio button's name.
        main.choose(coil.toLatin1().constData());
        // Name=value pairs separated by semicolons; results are typed rather than calculated so
        // every line is known. The spaces around 1200 and the 1800.4 width test what the summary
        // leaves alone and what it rounds.
        main.enter("txtDB1=46;txtDB2=39.84;txtDB3=14;txtDB4=20.25;"
                   "txtWB1=27.5;txtWB2=25.9;txtWB3=13.2;txtWB4=16.1;"
                   "txtRH1=25;txtRH2=33;txtRH3=91;txtRH4=66;"
                   "txtW1=0.0154;txtW2=0.0154;txtW3=0.0092;txtW4=0.0092;"
                   "txtE1=86.01;txtE2=79.56;txtE3=37.26;txtE4=43.73;"
                   "txtPreCoolSave=32.4;txtQt=120.6;txtReHeatSave=32.4;"
                   "txtAirVol=5;txtHeight= 1200 ;txtWidth=1800.4;txtAirVel=2.31;txtPressure=101.3;"
                   "cmbFinMatCC=Copper;cmbFinType=Ripple;cmbRows=2;cmbFPI=8;txtEff=48.5;txtPD=61;"
                   "txtWinTemp=6;txtWoutTemp=12.05;txtEvapTemp=4;txtPDCCAir=98;txtPDCCWater=23;"
                   "cmbFinTypeCC=Louvre;txtCCFPI=10;txtCCRows=6");
    }

    // Opens the summary as the program does and returns its lines.
    QStringList summaryOf(StartedMain& main, CostingWindow* costing, bool costingDone)
    {
        // The script reads the summary text and closes the window, so openSummary returns once the
        // modal window is gone.
        QString text;
        ModalScript script;
        script.then("frmSummary", [&](QWidget* w) {
            text = w->findChild<QTextEdit*>("rtfSummary")->toPlainText();
            pressLater(w, "cmdClose");
        });
        // A null costing window is passed when the test has none.
        openSummary(&main.window, &main.window, costing != nullptr ? &costing->window : nullptr, costingDone);
        return text.split('\n');
    }

    // The lines from "OPTIONS" (or the cooling coil) to the last hyphens.
    static QStringList between(const QStringList& lines, int first, const QString& lastLine,
                               int occurrence = 2)
    {
        QStringList part;
        int found = 0;
        for (int i = first; i < lines.size(); ++i) {
            part << lines.at(i);
            if (lines.at(i) == lastLine && ++found == occurrence) {
                break;
            }
        }
        return part;
    }

private slots:
    void initTestCase()
    {
        // A fixed clock makes the date line of the summary predictable.
        frmSummary::setClock([] { return QDateTime(QDate(2026, 3, 9), QTime(14, 5)); });
    }

    // The summary writes some inputs again in its own format (5 as 5.00); the
    // results of the calculation stay on screen and Print stays available.
    void openingTheSummaryLeavesTheResultsCurrent()
    {
        StartedMain main;
        // Command1 works the unit out, so DB2 holds a result the summary must not rewrite.
        main.find<QPushButton>("Command1")->click();
        const QString dryBulb2 = main.find<QLineEdit>("txtDB2")->text();
        QVERIFY(!dryBulb2.isEmpty());
        // Building the summary is enough to rewrite inputs such as the air volume; no window needs
        // to be shown.
        frmSummary summary(SummarySources{&main.window, nullptr, false});
        QCOMPARE(main.find<QLineEdit>("txtAirVol")->text(), QStringLiteral("5.00"));
        QCOMPARE(main.find<QLineEdit>("txtDB2")->text(), dryBulb2);
        // Print stays enabled after the summary is built.
        QVERIFY(main.find<QPushButton>("cmdSummary")->isEnabled());
    }

    void headGeneralAndHeatPipeLinesOfAHeatPipeOnlyUnit()
    {
        StartedMain main;
        fillMainWindow(main, "optHponly");
        const QStringList lines = summaryOf(main, nullptr, false);

        // clang-format off
        const QStringList expected{
            "Ardel Vexas SELECTION/RATING SUMMARY",
            line("Version Number:                Version 4.3"),
            line("Mode:                                     Heat Pipe "),
            line(""),
            line("(1) Air On Heatpipe Precool"),
            line("(2) Air Off Heatpipe Precool"),
            line("(3) Air Off Cooling Coil"),
            line("(4) Air Off Heatpipe Reheat"),
            line(QString(64, ' ') + "(1)" + QString(11, ' ') + "(2)" + QString(10, ' ') + "(3)" + QString(10, ' ') + "(4)"),
            line("Dry Bulb Temp (\u00b0C):", "46.0        39.8        14.0        20.3"),
            line("Wet Bulb Temp (\u00b0C):", "27.5        25.9        13.2        16.1"),
            line("Relative Humidity (%):", "25          33            91           66"),
            line("Humidity Ratio (kg/kg):", "0.0154    0.0154    0.0092    0.0092"),
            line("Enthalpy (kJ/kg):       ", "86.01      79.56      37.26      43.73"),
            line(kHyphens),
            line("Pre Cool Saving:       ", "32.4", "kW"),
            line("Cooling Coil Duty          ", "120.6", "kW"),
            line("Reheat Saving:         ", "32.4", "kW"),
            line(kHyphens),
            line("GENERAL"),
            line("Air Flow Rate:         ", "5.00", "m\u00b3/s"),
            line("Coil Height:                     ", "1200", "mm"),
            line("Coil Width                  ", "1800", "mm"),
            line("Air Velocity                ", "2.31", "m/s"),
            line("Barometric Pressure:   ", "101.30", "kPa"),
            line("Fin Material:             ", "Copper"),
            line(kHyphens),
            line("HEAT PIPE"),
            line("Fin Type:                 ", "Ripple"),
            line("Rows:                      ", "2"),
            line("FPI:                           ", "8"),
            line("Effectiveness:         ", "48.5", "%"),
            line("Pressure Drop:         ", "61", "Pa"),
            line(kHyphens),
            line("OPTIONS"),
        };
        // clang-format on
        QCOMPARE(lines.mid(0, expected.size()), expected);
        // Every summary has 86 lines, padded at the end.
        QCOMPARE(lines.size(), 86);

        // The main window shows the reformatted texts afterwards.
        QCOMPARE(main.box("txtDB1")->text(), QStringLiteral("46.0"));
        // 20.25 comes back with one decimal, as the summary writes it.
        QCOMPARE(main.box("txtDB4")->text(), QStringLiteral("20.3"));
        QCOMPARE(main.box("txtAirVol")->text(), QStringLiteral("5.00"));
        QCOMPARE(main.box("txtWidth")->text(), QStringLiteral("1800"));
        QCOMPARE(main.box("txtWoutTemp")->text(), QStringLiteral("12.1"));
        // The height with its spaces is left as typed, though its summary line shows 1200.
        QCOMPARE(main.box("txtHeight")->text(), QStringLiteral(" 1200 "));
    }

    void coolingCoilOptionsAndTail_data()
    {
        QTest::addColumn<QString>("coil");
        QTest::addColumn<bool>("withCostingWindow");
        QTest::addColumn<bool>("costed");
        QTest::addColumn<QString>("drainPan");
        QTest::addColumn<bool>("straight");
        // The expected block starts at index 34, the line after the heat pipe's rule, and ends at
        // the hyphens after the weight.
        QTest::addColumn<QStringList>("expected"); // from line 34 to the hyphens after the weight

        const QString na = "N/A";
        // clang-format off
        QTest::newRow("heat pipe only, straight, costed: options follow the heat pipe directly")
            << "optHponly" << true << true << "Flat Drainpan" << true << QStringList{
            line("OPTIONS"),
            line("Casing Material:       ", "Stainless sheet"),
            line("Drain Pan:                 ", "Flat Drainpan"),
            line("Drainpan Material:  ", "Stainless Steel"),
            line("Heatpipe:                 ", "Straight"),
            line("Orientation:                 ", "Vertical"),
            line("Eliminators:                 ", "Yes"),
            line(kHyphens),
            line("Size:                             ", "1300x1900x420", "mm"),
            line("Weight:                    ", "212", "kg"),
            line(kHyphens)};
        // A cooling coil adds its own block before the options, with its own rule, so there is one
        // more rule to count.
        QTest::newRow("chilled water, costed horseshoe without drain pan")
            << "optWater" << true << true << "No Drainpan" << false << QStringList{
            line("COOLING COIL"),
            line("Heat Pipe Only:         ", "No"),
            line("Chilled Water:         ", "Yes"),
            line("Refrigerant:            ", "No"),
            line("Inlet Water Temp:     ", "6.0", "\u00b0C"),
            line("Outlet Water Temp:", "12.1", "\u00b0C"),
            line("Air Pressure Drop:         ", "98", "Pa"),
            line("Fluid Pressure Drop:  ", "23", "kPa"),
            line("Fin Type:                  ", "Louvre"),
            line("FPI:                            ", "10"),
            line("Rows:                      ", "6"),
            line(kHyphens),
            line("OPTIONS"),
            line("Casing Material:       ", "Stainless sheet"),
            line("Drain Pan:                 ", "No Drainpan"),
            line("Heatpipe:                 ", "Horseshoe"),
            line("Eliminators:                 ", "No"),
            line(kHyphens),
            line("Size:                             ", "1300x1900x420", "mm"),
            line("Weight:                    ", "212", "kg"),
            line(kHyphens)};
        // Not costed: the options and size read N/A, yet the drain pan material line stays, unlike
        // the case with no costing window at all.
        QTest::newRow("refrigerant, not costed: N/A, drain pan material still written")
            << "optEvap" << true << false << "Sloping Drainpan" << true << QStringList{
            line("COOLING COIL"),
            line("Heat Pipe Only:         ", "No"),
            line("Chilled Water:         ", "No"),
            line("Refrigerant:            ", "Yes"),
            line("Evaporating Temp:     ", "4.0", "\u00b0C"),
            line("Outlet Water Temp:", na, na),
            line("Air Pressure Drop:         ", "98", "Pa"),
            line("Fluid Pressure Drop:  ", na, na),
            line("Fin Type:                  ", "Louvre"),
            line("FPI:                            ", "10"),
            line("Rows:                      ", "6"),
            line(kHyphens),
            line("OPTIONS"),
            line("Casing Material:       ", na),
            line("Drain Pan:                 ", na),
            line("Drainpan Material:  ", "Stainless Steel"),
            line("Heatpipe:                 ", na),
            line("Eliminators:                 ", na),
            line(kHyphens),
            line("Size:                             ", na, na),
            line("Weight:                    ", na, na),
            line(kHyphens)};
        // The costing window is renamed in the test, so the summary does not take it as the
        // costing window.
        QTest::newRow("no costing window yet: empty options, no drain pan material")
            << "optHponly" << false << false << "" << false << QStringList{
            line("OPTIONS"),
            line("Casing Material:       ", na),
            line("Drain Pan:                 ", na),
            line("Heatpipe:                 ", na),
            line("Eliminators:                 ", na),
            line(kHyphens),
            line("Size:                             ", na, na),
            line("Weight:                    ", na, na),
            line(kHyphens)};
        // clang-format on
    }

    void coolingCoilOptionsAndTail()
    {
        QFETCH(QString, coil);
        QFETCH(bool, withCostingWindow);
        QFETCH(bool, costed);
        QFETCH(QString, drainPan);
        QFETCH(bool, straight);
        QFETCH(QStringList, expected);

        StartedMain main;
        fillMainWindow(main, coil);
        CostingWindow costing;
        costing.casing->setCurrentText("Stainless sheet");
        costing.drainPan->setCurrentText(drainPan);
        costing.stainlessDrainPan->setChecked(true);
        (straight ? costing.straight : costing.horseshoe)->setChecked(true);
        costing.eliminators->setChecked(true);
        // The final state decides: eliminators are checked unless the drain pan is "No Drainpan".
        costing.eliminators->setChecked(drainPan != "No Drainpan");
        costing.sizes->setText("1300x1900x420");
        costing.weight->setText("212");
        if (!withCostingWindow) {
            // A window not named "frmCosting" is not read as the costing window.
            costing.window.setObjectName("notTheCostingWindow");
        }

        const QStringList lines = summaryOf(main, &costing, costed);

        QCOMPARE(lines.size(), 86);
        // Blocks of more than 12 lines include the cooling coil, so the hyphens after the weight
        // are the third rule from index 34, not the second; for example the chilled water block of
        // 21 lines.
        const QStringList part = between(lines, 34, line(kHyphens), expected.size() > 12 ? 3 : 2);
        QCOMPARE(part, expected);
        // Then the date, the maker's address and empty lines up to line 85.
        const qsizetype tail = 34 + expected.size();
        QCOMPARE(lines.at(tail), line(""));
        const QLocale locale = QLocale::system();
        // Date and time in the system locale's short formats, four spaces apart.
        QCOMPARE(lines.at(tail + 1), line(locale.toString(QDate(2026, 3, 9), QLocale::ShortFormat) + "    " +
                                          locale.toString(QTime(14, 5), QLocale::ShortFormat)));
        QCOMPARE(lines.at(tail + 2), line(""));
        const QStringList address = makerAddressBlock();
        // Ten lines, the sixth of them empty.
        QCOMPARE(address.size(), 10);
        QCOMPARE(address.at(0), QStringLiteral("Ardel Vexa Ltd")); // the letters' company
        QCOMPARE(address.at(3), QStringLiteral("Halifax HX1 4QT"));
        QCOMPARE(address.at(5), QString());
        for (qsizetype i = 0; i < address.size(); ++i) {
            QCOMPARE(lines.at(tail + 3 + i), line(address.at(i)));
        }
        // Up to the 86th line the remaining lines are empty summary lines.
        for (qsizetype i = tail + 3 + address.size(); i < lines.size(); ++i) {
            QCOMPARE(lines.at(i), QStringLiteral("\t\t\t"));
        }
    }

    void addCommentAppendsALineAndSaysSo_data()
    {
        QTest::addColumn<QString>("comment");
        // A tab in the comment must survive as it stands.
        QTest::newRow("a comment") << "Customer asks for a stainless casing.\tUrgent";
        // An empty comment still adds a line feed.
        QTest::newRow("an empty comment adds only a line feed") << "";
    }

    void addCommentAppendsALineAndSaysSo()
    {
        QFETCH(QString, comment);
        StartedMain main;
        fillMainWindow(main, "optHponly");
        RecordedBoxes boxes;
        frmSummary summary(SummarySources{&main.window, nullptr, false});
        auto* text = summary.findChild<QTextEdit*>("rtfSummary");
        const QString before = text->toPlainText();
        summary.findChild<QPlainTextEdit*>("txtComment")->setPlainText(comment);
        summary.findChild<QPushButton*>("cmdAddComment")->click();

        // The comment goes on a new line after the existing text.
        QCOMPARE(text->toPlainText(), before + "\n" + comment);
        // The comment box is emptied after adding.
        QCOMPARE(summary.findChild<QPlainTextEdit*>("txtComment")->toPlainText(), QString());
        QCOMPARE(boxes.titles(), QStringList{"Comment Added"});
        QCOMPARE(boxes.shown.front().text,
                 QStringLiteral("A comment has been added to the end of the summary."));
        QCOMPARE(boxes.shown.front().icon, MessageIcon::Information);
    }

    void saveWritesRtfThatReadsBackLineForLine()
    {
        StartedMain main;
        fillMainWindow(main, "optWater");
        RecordedBoxes boxes;
        QTemporaryDir folder;
        const QString path = folder.filePath("summary.rtf");
        QFile old(path);
        // An older file at the chosen path shows that saving replaces it.
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older file that is replaced");
        old.close();
        // The chooser is replaced so no dialog opens; it is set back to nullptr so later tests use
        // the real dialog.
        frmSummary::setSaveFileChooser([&](QWidget*) { return path; });
        frmSummary summary(SummarySources{&main.window, nullptr, false});
        summary.findChild<QPlainTextEdit*>("txtComment")
            ->setPlainText("Braces {} and a back\\slash \u00a3 \u20ac");
        summary.findChild<QPushButton*>("cmdAddComment")->click();
        summary.findChild<QPushButton*>("cmdSave")->click();
        frmSummary::setSaveFileChooser(nullptr);

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray rtf = file.readAll();
        QVERIFY(rtf.startsWith("{\\rtf1\\ansi"));
        // The file ends with the outer group's brace and CRLF.
        QVERIFY(rtf.endsWith("}\r\n"));
        const QString shown = summary.findChild<QTextEdit*>("rtfSummary")->toPlainText();
        // The file ends with a paragraph mark the window does not show, hence the extra line feed
        // on the window's text.
        QCOMPARE(readRtfBack(rtf).split('\n'), (shown + "\n").split('\n'));
    }

    // LibreOffice Writer opens the file with the summary's lines and tabs.
    void savedRtfOpensInAWordProcessorWithItsLinesAndTabs()
    {
        const QString office = QStandardPaths::findExecutable("soffice");
        if (office.isEmpty()) {
            QSKIP("LibreOffice is not installed");
        }
        StartedMain main;
        fillMainWindow(main, "optEvap");
        RecordedBoxes boxes; // where it was saved
        QTemporaryDir folder;
        const QString path = folder.filePath("summary.rtf");
        frmSummary::setSaveFileChooser([&](QWidget*) { return path; });
        frmSummary summary(SummarySources{&main.window, nullptr, false});
        summary.save();
        frmSummary::setSaveFileChooser(nullptr);
        QCOMPARE(boxes.shown.size(), size_t{1});

        QProcess convert;
        // A profile inside the temporary folder keeps the conversion away from the user's own
        // soffice profile.
        convert.start(office, {"-env:UserInstallation=file://" + folder.filePath("profile"), "--headless",
                               "--convert-to", "txt:Text (encoded):UTF8", "--outdir", folder.path(), path});
        QVERIFY(convert.waitForFinished(120000));
        QFile text(folder.filePath("summary.txt"));
        QVERIFY2(text.open(QIODevice::ReadOnly), qPrintable(convert.readAllStandardError()));
        QString read = QString::fromUtf8(text.readAll());
        // The converted text may start with a byte order mark, which is no part of the summary.
        if (read.startsWith(QChar(0xfeff))) {
            read.remove(0, 1);
        }
        read.replace("\r\n", "\n");
        const QStringList shown = summary.findChild<QTextEdit*>("rtfSummary")->toPlainText().split('\n');
        QStringList readLines = read.split('\n');
        // Empty lines the converter adds at the end are dropped, but never so many that the count
        // falls below the window's lines.
        while (readLines.size() > shown.size() && readLines.back().isEmpty()) {
            readLines.removeLast();
        }
        QCOMPARE(readLines, shown);
    }

    void saveIntoAFolderThatCannotBeWrittenChangesNothing_data()
    {
        QTest::addColumn<QString>("answer");
        // An empty answer is what the chooser gives when the user cancels.
        QTest::newRow("cancelled") << "";
        QTest::newRow("missing folder") << "/nonexistent-folder/summary.rtf";
        // Placeholders: UNDER_FILE becomes a path below the plain file "blocker", FOLDER the
        // temporary folder itself.
        QTest::newRow("a folder below a file") << "UNDER_FILE";
        QTest::newRow("the name of a folder") << "FOLDER";
    }

    void saveIntoAFolderThatCannotBeWrittenChangesNothing()
    {
        QFETCH(QString, answer);
        StartedMain main;
        RecordedBoxes boxes;
        QTemporaryDir folder;
        QFile blocker(folder.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        if (answer == "UNDER_FILE") {
            answer = folder.filePath("blocker/summary.rtf");
        } else if (answer == "FOLDER") {
            answer = folder.path();
        }
        frmSummary::setSaveFileChooser([&](QWidget*) { return answer; });
        frmSummary summary(SummarySources{&main.window, nullptr, false});
        summary.save();
        frmSummary::setSaveFileChooser(nullptr);

        // Cancelling shows nothing; every other answer shows the failure with the full native
        // path.
        if (answer.isEmpty()) {
            QVERIFY(boxes.shown.empty());
        } else {
            QCOMPARE(boxes.titles(), QStringList{"Summary Not Saved"});
            QVERIFY(boxes.shown[0].text.startsWith(
                "The summary could not be saved as " +
                QDir::toNativeSeparators(QFileInfo(answer).absoluteFilePath()) + ": "));
        }
        // Only the blocker remains: a failed save leaves no file behind.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"blocker"});
    }

    // The save dialog opens in the output folder on a free name; once saved, the
    // user is told where the file went.
    void saveDialogOpensInTheOutputFolderAndConfirms()
    {
        StartedMain main;
        fillMainWindow(main, "optWater");
        RecordedBoxes boxes;
        QTemporaryDir output;
        const QString folder = output.filePath("documents");
        // The output folder is taken from this variable; the test points it at a "documents"
        // folder in the temporary folder and removes the variable afterwards so later tests do not
        // use it.
        qputenv("ARDELVEXA_OUTPUT_DIR", folder.toUtf8());
        frmSummary summary(SummarySources{&main.window, nullptr, false});
        QString shownFolder;
        QString shownName;
        ModalScript script;
        script.then("dlgSaveSummary", [&](QWidget* window) {
            auto* dialog = qobject_cast<QFileDialog*>(window);
            shownFolder = dialog->directory().absolutePath();
            shownName = dialog->selectedFiles().value(0);
            // Accept is queued so it runs once the dialog's own event loop is going.
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        });
        summary.save();
        qunsetenv("ARDELVEXA_OUTPUT_DIR");
        QVERIFY(script.finished());
        QCOMPARE(shownFolder, QDir(folder).absolutePath());
        QVERIFY2(QFileInfo(shownName).fileName().startsWith("Summary"), qPrintable(shownName));
        QVERIFY(QFileInfo(shownName).fileName().endsWith(".rtf"));
        // The proposed name is used as saved, so the file exists under it.
        QVERIFY(QFileInfo::exists(shownName));
        QCOMPARE(boxes.titles(), QStringList{"Summary Saved"});
        QCOMPARE(boxes.shown[0].text, "The summary was saved as " +
                                          QDir::toNativeSeparators(QFileInfo(shownName).absoluteFilePath()) +
                                          ".");
    }

    void printWithoutAPrinterWritesAPdf()
    {
        // With a printer set up, printing goes to it rather than to a PDF.
        if (!QPrinterInfo::availablePrinters().isEmpty()) {
            QSKIP("a printer is set up here; the PDF fallback is not used");
        }
        QTemporaryDir output;
        qputenv("ARDELVEXA_OUTPUT_DIR", output.path().toUtf8());
        StartedMain main;
        RecordedBoxes boxes;
        frmSummary summary(SummarySources{&main.window, nullptr, false});
        // Returns the PDF's path, which must lie in the output folder.
        const QString pdf = summary.print();
        qunsetenv("ARDELVEXA_OUTPUT_DIR");

        QVERIFY(!pdf.isEmpty());
        QVERIFY(pdf.startsWith(output.path()));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A PDF file starts with "%PDF-".
        QVERIFY(file.read(5) == "%PDF-");
        QCOMPARE(boxes.shown.size(), size_t{1});
        // The one message names the PDF's native path.
        QVERIFY(boxes.shown.front().text.contains(QDir::toNativeSeparators(pdf)));
    }

    void printedSummaryFitsOnePageWithValuesUnderTheirHeadings()
    {
        if (!QPrinterInfo::availablePrinters().isEmpty() ||
            QStandardPaths::findExecutable("pdftotext").isEmpty()) {
            QSKIP("needs the PDF fallback (no printer) and pdftotext");
        }
        QTemporaryDir output;
        qputenv("ARDELVEXA_OUTPUT_DIR", output.path().toUtf8());
        StartedMain main;
        fillMainWindow(main, "optEvap");
        RecordedBoxes boxes;
        frmSummary summary(SummarySources{&main.window, nullptr, false});
        const QString pdf = summary.print();
        qunsetenv("ARDELVEXA_OUTPUT_DIR");
        // The same layout checks as the saved file: one A4 page with values under their headings.
        checkSummaryPage(pdf);
    }

    // The saved file as LibreOffice Writer sets it on paper.
    void savedSummaryFitsOnePageWithValuesUnderTheirHeadings()
    {
        const QString office = QStandardPaths::findExecutable("soffice");
        if (office.isEmpty() || QStandardPaths::findExecutable("pdftotext").isEmpty()) {
            QSKIP("needs LibreOffice and pdftotext");
        }
        StartedMain main;
        fillMainWindow(main, "optEvap");
        QTemporaryDir folder;
        const QString path = folder.filePath("summary.rtf");
        frmSummary::setSaveFileChooser([&](QWidget*) { return path; });
        RecordedBoxes boxes; // where it was saved
        frmSummary summary(SummarySources{&main.window, nullptr, false});
        summary.save();
        frmSummary::setSaveFileChooser(nullptr);
        QCOMPARE(boxes.shown.size(), size_t{1});

        QProcess convert;
        // soffice sets the saved RTF on paper as a PDF, whose layout is then checked like the
        // printed one.
        convert.start(office, {"-env:UserInstallation=file://" + folder.filePath("profile"), "--headless",
                               "--convert-to", "pdf", "--outdir", folder.path(), path});
        QVERIFY(convert.waitForFinished(120000));
        QVERIFY2(QFile::exists(folder.filePath("summary.pdf")), qPrintable(convert.readAllStandardError()));
        checkSummaryPage(folder.filePath("summary.pdf"));
    }
};

VEXA_QTEST_MAIN(SummaryTest)
#include "SummaryTest.moc"
