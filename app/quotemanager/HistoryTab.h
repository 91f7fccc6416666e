#pragma once

#include <QWidget>

#include <cstdint>
#include <vector>

class QTableWidget;

namespace vexa::store {
struct ConnectionDefinition;
}

namespace vexa::app {

// The quote manager's "History" tab: every recorded change of the quotation,
// newest first, with who made it, when and with which program version. Read
// only: the history cannot be edited or deleted from the program.
class HistoryTab : public QWidget {
    Q_OBJECT
public:
    explicit HistoryTab(QWidget* parent = nullptr);

    // Reads the history of order uniqueKey again; false (after a message naming
    // what failed) when the store cannot give it, with the table left empty.
    bool load(const store::ConnectionDefinition& definition, int32_t uniqueKey);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Gives the two value columns what the others leave, each at least its
    // heading's width: "New Value" is never pushed out of sight.
    void fitColumns();

    QTableWidget* m_table = nullptr;
    std::vector<int> m_contentWidths; // each column's width for its longest text
};

} // namespace vexa::app
