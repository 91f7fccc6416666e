#pragma once

#include "engine/quotestore/ConnectionDefinition.h"
#include "engine/quotestore/Reprice.h"

#include <QDialog>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QThread;

namespace vexa::app {

// "Re-price All Items": every live item of the quotation run again through this
// program's engine and price tables, old and new side by side with the changed
// figures marked, and the totals old and new. "Accept" saves the new values of
// every changed item in one go; "Cancel" saves nothing.
//
// The items are re-priced on a worker thread, with a store connection of its own
// and a copy of the calling thread's calculation records, while the window shows
// how far it is and stays responsive; "Cancel" or closing the window stops it.
class RepriceWindow : public QDialog {
    Q_OBJECT
public:
    RepriceWindow(store::ConnectionDefinition definition, int32_t uniqueKey, int32_t quoteNumber,
                  QWidget* parent = nullptr);
    // Stops a re-price still running and waits for its thread.
    ~RepriceWindow() override;
    RepriceWindow(const RepriceWindow&) = delete;
    RepriceWindow& operator=(const RepriceWindow&) = delete;

    // Starts re-pricing the items on the worker thread and returns; the window
    // shows the progress and, when it is done, the table (then emits loaded). When
    // the store cannot give the items, a message names what failed and the window
    // closes.
    void start();
    // Starts and waits (this thread's events still run) until the re-price is
    // over: true with the table filled; false after the message, or when stopped.
    bool load();
    bool running() const { return m_worker != nullptr; }

    // What runs after an accepted re-price of an issued quotation (a new revision).
    void setAfterAccept(std::function<void()> afterAccept) { m_afterAccept = std::move(afterAccept); }

    const store::RepriceReport& report() const { return m_report; }

    // "Accept": saves, then closes; on a failure (another engineer changed an item
    // since) shows who and closes with nothing saved.
    void acceptChanges();

    // "Cancel" and closing: a running re-price stops before its next item and
    // nothing is saved.
    void reject() override;

signals:
    // Emitted on the worker thread: items done of the total.
    void progressed(int done, int total);
    // The re-price is over: true with the table filled.
    void loaded(bool filled);

private:
    // What the worker hands back: the report, or nothing when stopped, or the error.
    struct Outcome {
        std::optional<store::RepriceReport> report;
        std::exception_ptr error;
    };

    void showProgress(int done, int total);
    void finish();
    void stopWorker();
    void fillTable();
    void fillTotals();
    void fitTableWidth();

    store::ConnectionDefinition m_definition;
    int32_t m_uniqueKey;
    int32_t m_quoteNumber;
    store::RepriceReport m_report;
    std::function<void()> m_afterAccept;
    std::unique_ptr<QThread> m_worker;
    std::mutex m_outcomeMutex;
    std::optional<Outcome> m_outcome; // the worker's, until finish() takes it
    bool m_filled = false;

    QTableWidget* tblItems = nullptr;
    QLabel* lblTotalUK = nullptr;
    QLabel* lblTotalForeign = nullptr;
    QLabel* lblSummary = nullptr;
    QProgressBar* prgItems = nullptr;
    QPushButton* cmdAccept = nullptr;
    QPushButton* cmdCancel = nullptr;
};

} // namespace vexa::app
