#include "app/gadialogs/Form1.h"
#include "app/gadialogs/Form2.h"
#include "app/gadialogs/GaDrawings.h"
#include "app/gadialogs/HeatpipeDimensions.h"
#include "app/gadialogs/Progress.h"
#include "app/gadialogs/frmCustomerDetails.h"
#include "app/mainwindow/frmSplash.h"
#include "app/shell/StartUp.h"
#include "engine/design/Main.h"
#include "engine/ga/GaDocument.h"
#include "engine/ga/WordDocument.h"
#include "engine/state/DesignState.h"
#include "tests/app/GaStandIns.h"

#include <QDir>
#include <QTimer>

#include <functional>
#include <memory>

using namespace vexa::app;

namespace {

// What the Project Details Form showed when it came up, and whether it did.
struct DetailsSeen {
    // Stays false when the queued answer finds the form hidden; the two texts are what the form
    // held before the answer overwrote them, so entries kept from an earlier G.A. can be checked.
    bool shown = false;
    QString projectName;
    QString customerRef;
};

// Answers the Project Details Form when the G.A. command shows it: types the
// entries and presses "OK", or closes it with its close box.
std::shared_ptr<DetailsSeen> answerDetails(const QString& projectName, const QString& customerRef, bool ok)
{
    // Shared ownership lets the lambda, which holds its own copy of the pointer, keep the record
    // alive after this function returns, and lets the caller read it once the answer has run.
    auto seen = std::make_shared<DetailsSeen>();
    // A zero-delay timer runs only when an event loop next processes events, so nothing happens
    // here until generalArrangement starts one; answerDetails must therefore be called before the
    // command.
    QTimer::singleShot(0, [=] {
        frmCustomerDetails& form = projectDetailsForm();
        // When the command never shows the form, the answer does nothing and seen->shown stays
        // false. documentsCannotBeMade uses this to prove that the form never appeared.
        if (!form.isVisible()) {
            return;
        }
        seen->shown = true;
        // The old entries are read before setText replaces them; after that they would be lost.
        seen->projectName = child(form, "txtProjectName")->text();
        seen->customerRef = child(form, "txtCustomerRef")->text();
        child(form, "txtProjectName")->setText(projectName);
        child(form, "txtCustomerRef")->setText(customerRef);
        if (ok) {
            child<QPushButton>(form, "cmdOK")->click();
        } else {
            form.close();
        }
    });
    return seen;
}

std::unique_ptr<DimensionDialog> openDialog(const QString& kind, StandIns& windows)
{
    // Any kind other than "Form1" or "Form2" gives HeatpipeDimensions, so the data rows must spell
    // the first two exactly.
    if (kind == QLatin1String("Form1")) {
        return std::make_unique<Form1>(windows.sources());
    }
    if (kind == QLatin1String("Form2")) {
        return std::make_unique<Form2>(windows.sources());
    }
    return std::make_unique<HeatpipeDimensions>(windows.sources());
}

QStringList documentsIn(const QString& folder)
{
    // Only regular files matching *.docx are listed, sorted by name. For example,
    // "VerticalStraightHeatpipe (2).docx" comes before "VerticalStraightHeatpipe.docx" because a
    // space sorts before a dot.
    return QDir(folder).entryList({QStringLiteral("*.docx")}, QDir::Files, QDir::Name);
}

// The bookmarks of a saved drawing: "Name=text" for each name asked.
QStringList bookmarks(const QString& document, const QStringList& names)
{
    // Each call loads the saved file again, so the bookmarks can be read again after more drawings
    // have been saved.
    const auto drawing = vexa::ga::WordDocument::fromTemplate(document.toStdString());
    QStringList found;
    for (const QString& name : names) {
        found << name + "=" + QString::fromStdString(drawing.bookmarkText(name.toStdString()));
    }
    return found;
}

} // namespace

class GaCommandTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Replacing the pointer destroys the previous test's folder. Each test therefore starts
        // with an empty output folder, and ARDELVEXA_OUTPUT_DIR points back at it even if the last
        // test redirected it to a blocked path.
        m_output = std::make_unique<QTemporaryDir>();
        qputenv("ARDELVEXA_OUTPUT_DIR", m_output->path().toUtf8());
        // The connection size is global design state; clearing it keeps one test's coil from
        // reaching the next.
        vexa::designState().connectionSize.clear(); // no chilled water coil calculated
    }

    // Each row: the unit, the dialog, edits made in it, the hand, and the drawing
    // saved with the bookmarks it carries.
    void drawingOfEachDialog_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<bool>("rightHand");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QStringList>("expected");
        // %1 takes the overall height written in the note. In the horseshoe row of 22 tubes it is
        // 946.0, twice that row's section height of 473.0.
        const QString stackedHorizontal =
            QStringLiteral("Stacked=* HEAT PIPE SUPPLIED IN TWO SECTIONS STACKED ONE ON TOP OF THE OTHER. "
                           "ONLY ONE OF THE SECTIONS IS "
                           "SHOWN, OVERALL HEIGHT = %1 mm *");
        // clang-format off
        QTest::newRow("straight, vertical, flat drainpan")
            << "optStraight;lstdpcost=Flat Drainpan" << "Form1" << QStringList{"txtCentreFlange=16"} << false
            << "VerticalStraightHeatpipeDrainpan.docx"
            << QStringList{"OverallHeight=866.0", "OverallWidth=2000.0", "OverallDepth=185.0", "SupplyAir=900.0",
                           "FinnedLength=1832.0", "FlangeWidth2=50.0", "CentreFlangeWidth2=16.0", "FlangeDepth2=84.0",
                           "Stacked=", "HeatpipeCode=12HP 8. 4 - 20T x 900"};
        // Two sections: txtthcost=21 with txtHeight=2000 gives a drawing that carries the stacked
        // note and the code "21T".
        QTest::newRow("straight, horizontal, perforated base, two sections of 21")
            << "optStraight;cmbVerHor=Horizontal;chkElims;lstdpcost=Perforated Base;txtHeight=2000;txtthcost=21"
            << "Form1" << QStringList{} << false
            << "HorizontalStraightHeatpipe.docx"
            << QStringList{"OverallHeight=599.0", "OverallDepth=365.0", "FlangeWidth1=50.0",
                           stackedHorizontal.arg("1160.0"), "HeatpipeCode=12HP 8. 4 - 21T x 900"};
        QTest::newRow("horseshoe, right hand, 3 rows")
            << "optHorseshoe;txtnorowshpcost=3;txtfpihpcost=7;cmbRows=9" << "HeatpipeDimensions"
            << QStringList{"txtOverallHeight=817", "txtInternalBaffle=100"} << true
            << "HorseshoeHeatpipeRight.docx"
            << QStringList{"OverallHeight=817.0", "OverallWidth=1120.0", "ExternalBaffle=160.0", "InternalBaffle=100.0",
                           "FlangeWidth1=25.5", "InternalDepth=360.0", "EndPlateWidth2=110.0", "Stacked=",
                           "HeatpipeCode=12HP 7. 3 - 20T x 900"};
        QTest::newRow("horseshoe, two sections of 22")
            << "optHorseshoe;txtnorowshpcost=2;txtHeight=1950;txtthcost=22" << "HeatpipeDimensions" << QStringList{} << false
            << "HorseshoeHeatpipeLeft.docx"
            << QStringList{"OverallHeight=473.0", "EndPlateWidth1=75.0", stackedHorizontal.arg("946.0"),
                           "HeatpipeCode=12HP 8. 2 - 22T x 900"};
        // The hand is right, but the expected file is the LEFT template; the difference shows only
        // in the Note bookmark.
        QTest::newRow("chilled water, no drainpan, right hand: the left drawing with its note")
            << "optWater;txtfpicccost=10;txtnorowscccost=6" << "Form2" << QStringList{"txtConnectionLength=200"} << true
            << "CombinationHeatpipeLEFT.docx"
            << QStringList{"OverallHeight=816.0", "OverallWidth=1165.0", "OverallDepth=500.0", "ReturnBaffle=120.0",
                           "FlangeDepth1=25.0", "FlangeDepth2=25.0", "FrontBaffle=145.0", "ConnectionLength=200.0",
                           "Note=NOTE. CONNECTIONS SHOWN ON LHS LOOKING IN DIRECTION OF AIRFLOW",
                           "HeatpipeCode=12HP 10. 6 - 20T x 900"};
        QTest::newRow("refrigerant, flat drainpan, left hand")
            << "optEvap;lstdpcost=Flat Drainpan;txtfpicccost=12;txtnorowscccost=2" << "Form2" << QStringList{} << false
            << "RefrigerantHeatpipeDrainpanLEFT.docx"
            << QStringList{"OverallHeight=851.0", "OverallWidth=1145.0", "FlangeDepth1=25.0", "DuctHeight=766.0",
                           "INLET=", "OUTLET=", "Stacked=", "HeatpipeCode=12HP 12. 2 - 20T x 900"};
        // clang-format on
    }
    // Runs once per data row: enter the unit, apply the edits, choose the hand, answer the form,
    // then check the single saved document and its bookmarks.
    void drawingOfEachDialog()
    {
        QFETCH(QString, unit);
        QFETCH(QString, dialog);
        QFETCH(QStringList, edits);
        QFETCH(bool, rightHand);
        QFETCH(QString, document);
        QFETCH(QStringList, expected);
        RecordedBoxes boxes;
        StandIns windows;
        windows.enter(unit);
        auto opened = openDialog(dialog, windows);
        opened->show();
        for (const QString& edit : edits) {
            // Each edit is split at its first '=': the text before it names the field, and
            // everything after it is the value typed. typeAndLeave must succeed, or the row fails
            // here.
            QVERIFY(typeAndLeave(*opened, qPrintable(edit.section('=', 0, 0)), edit.section('=', 1)));
        }
        // Boxes raised by the edits are dropped, so the checks below count only the save message.
        boxes.shown.clear(); // the baffle note of an edit
        if (rightHand) {
            child<QRadioButton>(*opened, "optRight")->setChecked(true);
        }

        // The spaces around both entries check that they are trimmed. The drawing must carry
        // "Riverside Clinic" and "PO-4471" without them.
        const auto seen =
            answerDetails(QStringLiteral("  Riverside Clinic  "), QStringLiteral(" PO-4471 "), true);
        opened->generalArrangement();
        QVERIFY(seen->shown);
        QVERIFY(!opened->isMinimized()); // nothing shows the drawing: the dialog stays
        QVERIFY(!projectDetailsForm().isVisible());
        // Exactly one document, named after the template the dialog chose.
        QCOMPARE(documentsIn(m_output->path()), QStringList{document});

        // Not opened here (ARDELVEXA_NO_OPEN=1), so the user is told where it went.
        const QString saved = m_output->filePath(document);
        // One box, with an empty title.
        QCOMPARE(boxes.titles(), QStringList{QString()});
        QCOMPARE(boxes.shown[0].text, "The document was saved as " + saved + ".");
        QCOMPARE(bookmarks(saved, {"CustomerRef", "ProjectName", "Date"}),
                 (QStringList{"CustomerRef=PO-4471", "ProjectName=Riverside Clinic",
                              "Date=" + QString::fromStdString(vexa::ga::todayText())}));
        // The names are taken from the expected pairs, so one comparison checks both which
        // bookmarks are read and their text; an entry such as "Stacked=" expects empty text.
        QStringList names;
        for (const QString& pair : expected) {
            names << pair.section('=', 0, 0);
        }
        QCOMPARE(bookmarks(saved, names), expected);
    }

    // A chilled water coil's connection size, from the last design calculation, sets
    // the front baffle's default and least width and is drawn in capitals.
    void connectionSizeOfTheCoil_data()
    {
        QTest::addColumn<QString>("coil");
        QTest::addColumn<QString>("connectionSize");
        QTest::addColumn<QString>("frontBaffle");
        QTest::addColumn<QString>("limits");
        QTest::addColumn<QString>("drawn"); // ConnectionSize on the drawing
        // clang-format off
        QTest::newRow("1 1/2 inch")             << "optWater" << "1 1/2 inch" << "100" << "(Min  100 Max  350)" << "1 1/2 INCH";
        QTest::newRow("2 inch")                 << "optWater" << "2 inch"     << "115" << "(Min  115 Max  350)" << "2 INCH";
        QTest::newRow("2 1/2 inch")             << "optWater" << "2 1/2 inch" << "130" << "(Min  130 Max  350)" << "2 1/2 INCH";
        QTest::newRow("2 x 3 inch")             << "optWater" << "2 x 3 inch" << "145" << "(Min  145 Max  350)" << "2 X 3 INCH";
        // A refrigerant coil still gets 145, but connectionSize() reports an empty string, and its
        // ConnectionSize bookmark is not checked.
        QTest::newRow("refrigerant: not drawn") << "optEvap"  << "1 inch"     << "145" << "(Min  145 Max  350)" << "";
        // clang-format on
    }
    void connectionSizeOfTheCoil()
    {
        QFETCH(QString, coil);
        QFETCH(QString, connectionSize);
        QFETCH(QString, frontBaffle);
        QFETCH(QString, limits);
        QFETCH(QString, drawn);
        RecordedBoxes boxes;
        StandIns windows;
        windows.enter(coil + ";txtnorowscccost=4");
        vexa::Main engine;
        // The size must be set before Form2 is constructed, because the default and limits are
        // checked right after construction with no further input.
        vexa::designState().connectionSize = connectionSize.toStdString();
        DimensionSources sources = windows.sources();
        sources.engine = &engine;
        Form2 dialog(sources);
        QCOMPARE(text(dialog, "txtFrontBaffle"), frontBaffle);
        QCOMPARE(text(dialog, "lblFrontBaffleLimits"), limits);
        QCOMPARE(dialog.connectionSize(), coil == QLatin1String("optWater") ? connectionSize : QString());

        dialog.show();
        // Empty entries are enough; this test checks only the coil bookmarks.
        answerDetails(QString(), QString(), true);
        dialog.generalArrangement();
        const QStringList documents = documentsIn(m_output->path());
        QCOMPARE(documents.size(), 1);
        const auto drawing =
            vexa::ga::WordDocument::fromTemplate(m_output->filePath(documents[0]).toStdString());
        if (coil == QLatin1String("optWater")) {
            QCOMPARE(QString::fromStdString(drawing.bookmarkText("ConnectionSize")), drawn);
        }
        // Dimensions are written with one decimal place, so "100" is expected as "100.0".
        QCOMPARE(QString::fromStdString(drawing.bookmarkText("FrontBaffle")), frontBaffle + ".0");
    }

    // The drawing waits, unsaved, for the Project Details Form; its close box drops it.
    // A second G.A. makes a further drawing and finds the entries of the last one.
    void projectDetailsStep()
    {
        RecordedBoxes boxes;
        StandIns windows;
        windows.enter(QStringLiteral("optStraight"));
        Form1 dialog(windows.sources());
        dialog.show();

        // The first answer uses the close box: no file may be written, and the dialog must not
        // minimise.
        auto seen = answerDetails(QStringLiteral("Dropped"), QStringLiteral("X-1"), false);
        dialog.generalArrangement();
        QVERIFY(seen->shown);
        QCOMPARE(documentsIn(m_output->path()), QStringList{});
        QVERIFY(!dialog.isMinimized());

        seen = answerDetails(QStringLiteral("Riverside Clinic"), QStringLiteral("PO-4471"), true);
        dialog.generalArrangement();
        // The form shows "Dropped", typed before the close box, so closing only hid it and kept
        // its entries.
        QCOMPARE(seen->projectName, QStringLiteral("Dropped")); // the form only hides
        // The answer for the third G.A. is queued before showNormal, which returns the dialog to
        // its normal state first.
        seen = answerDetails(QStringLiteral("Riverside Clinic"), QStringLiteral("PO-4472"), true);
        dialog.showNormal();
        dialog.generalArrangement();
        QCOMPARE(seen->projectName, QStringLiteral("Riverside Clinic"));
        // The form came up with the second run's entries, "PO-4471", and this answer then typed
        // "PO-4472".
        QCOMPARE(seen->customerRef, QStringLiteral("PO-4471"));

        const QStringList documents = documentsIn(m_output->path());
        // The second saved file gets " (2)" rather than overwriting the first, and by the name
        // sort it is listed first, so documents[0] holds PO-4472.
        QCOMPARE(documents,
                 (QStringList{"VerticalStraightHeatpipe (2).docx", "VerticalStraightHeatpipe.docx"}));
        QCOMPARE(bookmarks(m_output->filePath(documents[0]), {"CustomerRef"}),
                 QStringList{"CustomerRef=PO-4472"});
        QCOMPARE(bookmarks(m_output->filePath(documents[1]), {"CustomerRef"}),
                 QStringList{"CustomerRef=PO-4471"});
        QCOMPARE(boxes.shown.size(), size_t{2}); // where each of the two was saved
    }

    // Handed to an application that shows it, the drawing needs the screen: the
    // dialog minimises and no message is shown. Here a stand-in opener accepts it.
    void dialogMinimisesWhenTheDrawingIsShown()
    {
        RecordedBoxes boxes;
        StandIns windows;
        windows.enter(QStringLiteral("optStraight"));
        Form1 dialog(windows.sources());
        dialog.show();
        QTemporaryDir tools;
        QFile opener(tools.filePath(QStringLiteral("xdg-open")));
        QVERIFY(opener.open(QIODevice::WriteOnly));
        opener.write("#!/bin/sh\nexit 0\n");
        opener.close();
        // The owner-execute bit is needed, or the script cannot be run from PATH.
        opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", tools.path().toUtf8() + ':' + path);
        // ARDELVEXA_NO_OPEN=0 lets the command hand the drawing on; it is set back to 1, and PATH
        // restored, before the checks.
        qputenv("ARDELVEXA_NO_OPEN", "0");
        answerDetails(QStringLiteral("Riverside Clinic"), QStringLiteral("PO-4471"), true);
        dialog.generalArrangement();
        qputenv("ARDELVEXA_NO_OPEN", "1");
        qputenv("PATH", path);
        QCOMPARE(documentsIn(m_output->path()).size(), 1);
        // No boxes at all: once the drawing is handed on, there is no saved-as message.
        QVERIFY(boxes.shown.empty());
        QVERIFY(dialog.isMinimized());
    }

    // No drawing can be made. Only a document layer that cannot start gives the
    // word-processor message (with its reason on a second line); an output folder
    // that cannot be written says so itself, naming the folder, even when the
    // layer could not start either. No Project Details Form; the dialog stays as
    // it was.
    void documentsCannotBeMade_data()
    {
        // Each of the two failures can be caused alone or together; the output folder takes
        // priority when both happen.
        QTest::addColumn<bool>("outputBlocked");
        QTest::addColumn<bool>("templatesMissing");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("firstLine"); // the start of the message's first line
        const QString word =
            QStringLiteral("You need to have Microsoft Word Installed to run general arrangement");
        const QString output = QStringLiteral("The general arrangement cannot be saved. The output folder ");
        const QString notSaved = QStringLiteral("General Arrangement Not Saved");
        // clang-format off
        QTest::newRow("output folder is a file")     << true  << false << notSaved  << output;
        QTest::newRow("templates folder missing")    << false << true  << QString() << word;
        QTest::newRow("both: the output folder first") << true << true  << notSaved  << output;
        // clang-format on
    }
    void documentsCannotBeMade()
    {
        QFETCH(bool, outputBlocked);
        QFETCH(bool, templatesMissing);
        QFETCH(QString, title);
        QFETCH(QString, firstLine);
        RecordedBoxes boxes;
        StandIns windows;
        windows.enter(QStringLiteral("optHorseshoe"));
        HeatpipeDimensions dialog(windows.sources());
        dialog.show();
        // A regular file at this path cannot serve as a folder. init puts ARDELVEXA_OUTPUT_DIR
        // back for the next test.
        const QString blocked = m_output->filePath(QStringLiteral("a file, not a folder"));
        if (outputBlocked) {
            QFile file(blocked);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            qputenv("ARDELVEXA_OUTPUT_DIR", blocked.toUtf8());
        }
        const QByteArray templates = qgetenv("ARDELVEXA_TEMPLATES_DIR");
        // Recording whether the variable was set tells "unset" apart from "set to empty", so the
        // restore below returns exactly to the earlier state.
        const bool hadTemplates = qEnvironmentVariableIsSet("ARDELVEXA_TEMPLATES_DIR");
        if (templatesMissing) {
            // A path that does not exist, inside the output folder, stands for a missing templates
            // folder.
            qputenv("ARDELVEXA_TEMPLATES_DIR", m_output->filePath(QStringLiteral("no templates")).toUtf8());
        }

        const auto seen = answerDetails(QString(), QString(), true);
        dialog.generalArrangement();
        // Runs the queued answer if the command itself never processed events; it then finds the
        // form hidden and leaves seen->shown false.
        QApplication::processEvents();
        if (hadTemplates) {
            qputenv("ARDELVEXA_TEMPLATES_DIR", templates);
        } else {
            qunsetenv("ARDELVEXA_TEMPLATES_DIR");
        }
        QVERIFY(!seen->shown);
        QCOMPARE(boxes.shown.size(), size_t{1});
        QCOMPARE(boxes.shown[0].title, title);
        // Lines are split on '\n'. The word-processor message has its reason on a second line,
        // while the output folder message is a single line.
        const QStringList lines = boxes.shown[0].text.split('\n');
        QVERIFY2(lines[0].startsWith(firstLine), qPrintable(lines[0]));
        if (outputBlocked) {
            QCOMPARE(lines.size(), 1);
            QVERIFY2(lines[0].contains(blocked), qPrintable(lines[0]));
            QVERIFY2(!lines[0].contains(QStringLiteral("Microsoft Word")), qPrintable(lines[0]));
        } else {
            QCOMPARE(lines.size(), 2);
            QCOMPARE(lines[0], firstLine);
            QVERIFY(!lines[1].isEmpty());
        }
        QCOMPARE(boxes.shown[0].buttons, MessageButtons::Ok);
        QVERIFY(dialog.isVisible() && !dialog.isMinimized());
        // A Progress window left visible after the failure would fail here.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            QVERIFY2(!(qobject_cast<Progress*>(window) != nullptr && window->isVisible()),
                     "progress left open");
        }
    }

    // The program as it starts: the costing window's "GA" costs the unit, hides the
    // costing window and opens the dialog of the unit with the real windows' values.
    void costingWindowOpensTheDialog()
    {
        RecordedBoxes boxes;
        // Starts the whole program; a splash screen still on show is clicked away so the main
        // window can be used.
        frmMain* main = startProgram({"ArdelVexa"});
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* splash = qobject_cast<frmSplash*>(top); splash != nullptr && splash->isVisible()) {
                QTest::mouseClick(splash, Qt::LeftButton);
            }
        }
        // The program-end action is replaced by one that does nothing.
        main->setProgramEnd([] {});
        QVERIFY(main->calculate()); // the start-up design: heat pipe only
        main->findChild<QPushButton*>("cmdcosting")->click();
        QWidget* costing = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            // The costing window is found among the visible top-level windows by its object name.
            if (top->objectName() == QLatin1String("frmCosting") && top->isVisible()) {
                costing = top;
            }
        }
        QVERIFY(costing != nullptr);
        // "Cal" has to be clicked once before "GA" is enabled; the next line checks that it is.
        costing->findChild<QPushButton*>("cmdcost")->click(); // "GA" waits for a first "Cal"
        QVERIFY(costing->findChild<QPushButton*>("CmdGArrangement")->isEnabled());
        costing->findChild<QPushButton*>("CmdGArrangement")->click();
        QCOMPARE(boxes.titles(), QStringList{});

        // A QPointer becomes null when its widget is deleted, which is how the check after the
        // close button proves the dialog deleted itself.
        QPointer<DimensionDialog> dialog;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<DimensionDialog*>(top); found != nullptr && found->isVisible()) {
                dialog = found;
            }
        }
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->objectName(), QStringLiteral("HeatpipeDimensions"));
        QVERIFY(!costing->isVisible());
        const int tubesHigh = costing->findChild<QLineEdit*>("txtthcost")->text().toInt();
        QVERIFY(tubesHigh > 0);
        // The dialog's height comes from the costing window's tube count through
        // gadims::horseshoeOverallHeight, and the finned length is copied unchanged.
        QCOMPARE(text(*dialog, "txtOverallHeight"),
                 QString::number(gadims::horseshoeOverallHeight(tubesHigh)));
        QCOMPARE(text(*dialog, "txtFinnedLength"), costing->findChild<QLineEdit*>("txtflcost")->text());

        dialog->closeButton();
        QVERIFY(costing->isVisible());
        // Deletions requested with deleteLater run only when these posted events are processed.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog == nullptr);
        // The program is ended at once and the main window is deleted, so no program windows are
        // left for later tests.
        main->endAtOnce();
        delete main;
    }

    // The bar runs its ten steps while the drawing's dimensions are written.
    void drawingsTakeTenSteps_data()
    {
        QTest::addColumn<QString>("style");
        QTest::newRow("straight") << "straight";
        QTest::newRow("horseshoe") << "horseshoe";
        QTest::newRow("combination") << "combination";
    }
    void drawingsTakeTenSteps()
    {
        QFETCH(QString, style);
        int steps = 0;
        // Counts every call the drawing makes to its step callback.
        const DrawingStep step = [&steps] { ++steps; };
        std::unique_ptr<PendingDrawing> drawing;
        if (style == QLatin1String("straight")) {
            // An empty first argument still makes all ten steps run before the start function
            // returns.
            drawing = startStraight({}, step);
        } else if (style == QLatin1String("horseshoe")) {
            drawing = startHorseshoe({}, step);
        } else {
            drawing = startCombination({}, step);
        }
        QCOMPARE(steps, 10);
        // Dropping the pending drawing without saving it must leave the output folder empty.
        drawing.reset(); // discarded: nothing saved
        QCOMPARE(documentsIn(m_output->path()), QStringList{});
    }

private:
    // Held through a pointer so that init can give each test a new folder, destroying the one
    // before.
    std::unique_ptr<QTemporaryDir> m_output;
};

VEXA_QTEST_MAIN(GaCommandTest)
#include "GaCommandTest.moc"
