/*
 * Shared scaffolding for the application tests: a main() macro that prepares the process before
 * the QApplication exists, a message-box object that records every request and replays queued
 * answers, and a started main window with lookups by object name. RecordedBoxes registers itself
 * as the program's message boxes for as long as it lives, so a test declares it before the window
 * whose boxes it wants to see. Because locals are destroyed in reverse order, the window then goes
 * first and the boxes outlive it. StartedMain runs the window's start-up action in its
 * constructor, so every test begins from the post-start-up state.
 */
#pragma once

#include "app/common/MessageBoxes.h"
#include "app/mainwindow/frmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <memory>
#include <vector>

// Runs a Qt Test class on the offscreen platform (unless the environment names
// another) with the C locale and a settings folder of its own.
#define VEXA_QTEST_MAIN(TestClass)                                                                           \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {                                                \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                         \
        }                                                                                                    \
        QTemporaryDir home;                                                                                  \
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());                        \
        qputenv("ARDELVEXA_NO_OPEN", "1");                                                                   \
        std::setlocale(LC_ALL, "C");                                                                         \
        QLocale::setDefault(QLocale::c());                                                                   \
        QApplication application(argc, argv);                                                                \
        QApplication::setQuitOnLastWindowClosed(false);                                                      \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }

// Message boxes that a test reads and answers.
class RecordedBoxes : public vexa::app::MessageBoxes {
public:
    // Registration is a single global slot: the destructor sets it to null rather than restoring
    // an earlier object, so two overlapping RecordedBoxes leave no boxes installed once the inner
    // one ends.
    RecordedBoxes() { vexa::app::setMessageBoxes(this); }
    ~RecordedBoxes() override { vexa::app::setMessageBoxes(nullptr); }
    // Copying is deleted because a copy's destructor would clear the registration the original
    // still relies on.
    RecordedBoxes(const RecordedBoxes&) = delete;
    RecordedBoxes& operator=(const RecordedBoxes&) = delete;

    // Each request is stored before it is answered. Queued answers are used oldest first. When the
    // queue is empty, the request's own default answer comes back, so a test queues answers only
    // for boxes whose default it wants to override.
    vexa::app::MessageAnswer show(QWidget* /*parent*/, const vexa::app::MessageRequest& request) override
    {
        shown.push_back(request);
        if (!answers.empty()) {
            const auto answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        }
        return request.defaultAnswer;
    }

    // Titles come back in the order the boxes were shown, so tests can check either membership or
    // an exact sequence such as Warning followed by a refusal.
    QStringList titles() const
    {
        QStringList result;
        for (const auto& request : shown) {
            result << request.title;
        }
        return result;
    }

    // Tests clear this between the set-up and the step under test, so only the boxes of that step
    // are counted.
    std::vector<vexa::app::MessageRequest> shown;
    // Consumed from the front by show(); anything left over is simply unused.
    std::vector<vexa::app::MessageAnswer> answers;
};

// A main window as the start-up action leaves it, whose ending a test can see.
struct StartedMain {
    StartedMain()
    {
        // The program-end hook is installed before start-up so that an end requested during
        // start-up is still counted in ended.
        window.setProgramEnd([this] { ++ended; });
        window.revealAdditionalInformation();
        window.startUpAction();
        window.activateWindow();
        // Lets events queued by start-up and activation run before the test touches any control.
        QApplication::processEvents();
    }

    template <typename T = QWidget>
    T* find(const char* name) const
    {
        // Lookup is by object name and type together; a control of the right name but another type
        // counts as missing.
        T* found = window.findChild<T*>(QLatin1String(name));
        if (found == nullptr) {
            // A missing control aborts the whole test run with its name, rather than handing a
            // null pointer to the caller.
            qFatal("no control %s", name);
        }
        return found;
    }
    QLineEdit* box(const char* name) const { return find<QLineEdit>(name); }
    QComboBox* combo(const char* name) const { return find<QComboBox>(name); }
    void choose(const char* option) const { find<QRadioButton>(option)->setChecked(true); }
    void press(const char* button) const { find<QPushButton>(button)->click(); }

    // "txtDB1=33;cmbRows=2": sets boxes and combo texts by name.
    void enter(const QString& edits) const
    {
        // Empty pieces are skipped, so a trailing ';' or an empty string sets nothing. Each piece
        // is split at its first '='. For example, "cmbRows=" clears that combo's edit text.
        for (const QString& edit : edits.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const qsizetype equals = edit.indexOf(QLatin1Char('='));
            const QString name = edit.left(equals);
            const QString value = edit.mid(equals + 1);
            // Names starting with "txt" go to a line edit. Anything else is looked up as a combo,
            // and the combo's editable text is set rather than an item being picked, so values
            // outside the list such as "Plain" can be entered.
            if (auto* text = window.findChild<QLineEdit*>(name);
                text != nullptr && name.startsWith(QLatin1String("txt"))) {
                text->setText(value);
            } else if (auto* list = window.findChild<QComboBox*>(name)) {
                list->setEditText(value);
            } else {
                // A name that matches neither a "txt" line edit nor a combo aborts the run.
                qFatal("no control %s", qPrintable(name));
            }
        }
    }

    vexa::app::frmMain window;
    // Counts calls of the program-end hook made by the window.
    int ended = 0;
};
