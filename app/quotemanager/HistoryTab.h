#pragma once

#include <QWidget>

#include <cstdint>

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

private:
    QTableWidget* m_table = nullptr;
};

} // namespace vexa::app
