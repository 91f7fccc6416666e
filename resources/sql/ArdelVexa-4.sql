-- ===== Version 4: the quotation history =====
-- One row per changed value of a quotation header or item, written in the
-- transaction of the change itself. Rows are only ever added: the triggers refuse
-- an UPDATE or DELETE of a history row from any program. Item is 0 for a header
-- value. Old and new values are kept as text exactly as they were; NULL means the
-- value was not there (a new item, a column never written).

-- only QSQLITE
CREATE TABLE QuoteHistory (
    Id              INTEGER PRIMARY KEY AUTOINCREMENT,
    ChangedAt       TEXT NOT NULL,
    ChangedBy       TEXT NOT NULL,
    ProgramVersion  TEXT NOT NULL,
    PrimaryKey      INTEGER NOT NULL,
    QuotationNumber INTEGER NOT NULL,
    Item            INTEGER NOT NULL,
    Field           TEXT NOT NULL,
    OldValue        TEXT,
    NewValue        TEXT
);

-- only QPSQL
CREATE TABLE QuoteHistory (
    Id              BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    ChangedAt       TEXT NOT NULL,
    ChangedBy       TEXT NOT NULL,
    ProgramVersion  TEXT NOT NULL,
    PrimaryKey      INTEGER NOT NULL,
    QuotationNumber INTEGER NOT NULL,
    Item            INTEGER NOT NULL,
    Field           TEXT NOT NULL,
    OldValue        TEXT,
    NewValue        TEXT
);

CREATE INDEX QuoteHistory_Quotation ON QuoteHistory (PrimaryKey, QuotationNumber, Item);

-- only QSQLITE
CREATE TRIGGER QuoteHistory_NoUpdate BEFORE UPDATE ON QuoteHistory
BEGIN
    SELECT RAISE(ABORT, 'the quotation history is append-only');
END;

-- only QSQLITE
CREATE TRIGGER QuoteHistory_NoDelete BEFORE DELETE ON QuoteHistory
BEGIN
    SELECT RAISE(ABORT, 'the quotation history is append-only');
END;

-- only QPSQL
CREATE OR REPLACE FUNCTION QuoteHistory_AppendOnly() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    RAISE EXCEPTION 'the quotation history is append-only';
END
$$;

-- only QPSQL
CREATE TRIGGER QuoteHistory_NoChange BEFORE UPDATE OR DELETE ON QuoteHistory
    FOR EACH ROW EXECUTE FUNCTION QuoteHistory_AppendOnly();

-- Row versions: raised by every write of a header or item row, so that a program
-- saving over a row another program changed since it loaded it can tell and refuse.
ALTER TABLE Quotation ADD COLUMN RowVersion INTEGER NOT NULL DEFAULT 0;

ALTER TABLE NewItem ADD COLUMN RowVersion INTEGER NOT NULL DEFAULT 0;
