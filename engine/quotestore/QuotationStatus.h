#pragma once

#include "engine/quotestore/ConnectionDefinition.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace vexa::store {

// Where a quotation stands. Draft, Issued, Won and Lost are stored; Expired is
// only shown: an open (Draft or Issued) quotation past its "valid until" date.
enum class QuoteStatus { Draft, Issued, Won, Lost, Expired };

// The status's own name ("Draft", "Issued", ...).
QString statusName(QuoteStatus status);
// The status of a name, in any letter case; nullopt for an unknown name.
std::optional<QuoteStatus> statusFromName(const QString& name);

// The longest lost reason the store keeps (the LostReason column).
constexpr int kLostReasonLength = 60;

// What the register and the quote details show: Expired for a Draft or Issued
// quotation whose validUntil lies before today, the stored status otherwise.
// Won and Lost never expire.
QuoteStatus shownStatus(QuoteStatus stored, const QDate& validUntil, const QDate& today);

// Days a quotation stays valid after it is issued: the setting
// Quotation/ValidDays, 30 when it is missing or not a positive number.
int validDays();

struct StatusRecord {
    QuoteStatus stored = QuoteStatus::Draft;
    QDate validUntil; // null until the quotation is issued
    QString lostReason;
};

// The stored status of the quotation (order key, quotation number); StoreError
// when there is no such quotation.
StatusRecord readStatus(const ConnectionDefinition& definition, int32_t uniqueKey, int32_t quoteNumber);

// Stores a status. Issued sets "valid until" to today plus validDays; Lost needs a
// reason of at most kLostReasonLength characters; any other status clears the
// reason. Expired cannot be stored. Every refusal and a missing quotation throw
// StoreError and leave the quotation as it was.
void writeStatus(const ConnectionDefinition& definition, int32_t uniqueKey, int32_t quoteNumber,
                 QuoteStatus status, const QString& lostReason = {},
                 const QDate& today = QDate::currentDate());

// The editable list of lost reasons, in alphabetical order.
QStringList lostReasons(const ConnectionDefinition& definition);
// Adds a reason (nothing when it is there already); StoreError when it is empty or too long.
void addLostReason(const ConnectionDefinition& definition, const QString& reason);
// Takes a reason off the list; quotations lost for it keep their text.
void removeLostReason(const ConnectionDefinition& definition, const QString& reason);

} // namespace vexa::store
