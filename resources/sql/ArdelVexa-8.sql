-- ===== Version 8: issued revisions and the history are append-only against every
-- kind of write =====
-- The triggers of versions 4 and 6 refuse UPDATE and DELETE. A write can also
-- change a kept row by other means: SQLite's INSERT OR REPLACE deletes the row it
-- conflicts with without firing a DELETE trigger, a plain INSERT adds rows to a
-- revision that was sent long ago, and PostgreSQL's TRUNCATE fires no row
-- trigger at all. These triggers close those ways too.

-- A revision is sealed by the transaction that issues it: its header is written
-- first without a content hash, its items next, and the SHA-256 of its frozen
-- values last. Items go only into a revision whose header is there and not yet
-- sealed, and a seal is never changed; the hash also lets a check find a revision
-- changed behind the triggers' back.
ALTER TABLE QuotationRevision ADD COLUMN ContentHash VARCHAR(64);

-- only QSQLITE
CREATE TRIGGER NewItemRevision_OnlyWhileIssuing BEFORE INSERT ON NewItemRevision
    WHEN NOT EXISTS (
            SELECT 1 FROM QuotationRevision
            WHERE PrimaryKey = NEW.PrimaryKey AND QuotationNumber = NEW.QuotationNumber
                AND Revision = NEW.Revision AND ContentHash IS NULL)
        OR EXISTS (SELECT 1 FROM NewItemRevision WHERE rowid = NEW.rowid)
BEGIN
    SELECT RAISE(ABORT, 'an issued revision does not change');
END;

-- only QSQLITE
CREATE TRIGGER QuotationRevision_NoReplace BEFORE INSERT ON QuotationRevision
    WHEN EXISTS (
        SELECT 1 FROM QuotationRevision
        WHERE (PrimaryKey = NEW.PrimaryKey AND QuotationNumber = NEW.QuotationNumber
                AND Revision = NEW.Revision)
            OR rowid = NEW.rowid)
BEGIN
    SELECT RAISE(ABORT, 'an issued revision does not change');
END;

-- only QSQLITE
CREATE TRIGGER QuotationRevision_Sealed BEFORE UPDATE OF ContentHash ON QuotationRevision
    WHEN OLD.ContentHash IS NOT NULL
BEGIN
    SELECT RAISE(ABORT, 'an issued revision does not change');
END;

-- only QSQLITE
CREATE TRIGGER QuoteHistory_NoReplace BEFORE INSERT ON QuoteHistory
    WHEN EXISTS (SELECT 1 FROM QuoteHistory WHERE Id = NEW.Id)
BEGIN
    SELECT RAISE(ABORT, 'the quotation history is append-only');
END;

-- only QPSQL
CREATE OR REPLACE FUNCTION NewItemRevision_OnlyWhileIssuing() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (
            SELECT 1 FROM QuotationRevision
            WHERE PrimaryKey = NEW.PrimaryKey AND QuotationNumber = NEW.QuotationNumber
                AND Revision = NEW.Revision AND ContentHash IS NULL) THEN
        RAISE EXCEPTION 'an issued revision does not change';
    END IF;
    RETURN NEW;
END
$$;

-- only QPSQL
CREATE TRIGGER NewItemRevision_OnlyWhileIssuing BEFORE INSERT ON NewItemRevision
    FOR EACH ROW EXECUTE FUNCTION NewItemRevision_OnlyWhileIssuing();

-- only QPSQL
CREATE OR REPLACE FUNCTION QuotationRevision_Sealed() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF OLD.ContentHash IS NOT NULL AND NEW.ContentHash IS DISTINCT FROM OLD.ContentHash THEN
        RAISE EXCEPTION 'an issued revision does not change';
    END IF;
    RETURN NEW;
END
$$;

-- only QPSQL
CREATE TRIGGER QuotationRevision_Sealed BEFORE UPDATE OF ContentHash ON QuotationRevision
    FOR EACH ROW EXECUTE FUNCTION QuotationRevision_Sealed();

-- only QPSQL
CREATE TRIGGER QuoteHistory_NoTruncate BEFORE TRUNCATE ON QuoteHistory
    FOR EACH STATEMENT EXECUTE FUNCTION QuoteHistory_AppendOnly();

-- only QPSQL
CREATE TRIGGER NewItemRevision_NoTruncate BEFORE TRUNCATE ON NewItemRevision
    FOR EACH STATEMENT EXECUTE FUNCTION Revision_Frozen();

-- only QPSQL
CREATE TRIGGER QuotationRevision_NoTruncate BEFORE TRUNCATE ON QuotationRevision
    FOR EACH STATEMENT EXECUTE FUNCTION Revision_Frozen();

-- The database login of the program that made a change, beside the user name
-- the program gives (ChangedBy, which a desktop may set as it likes). On
-- PostgreSQL the server fills it in itself from the session's login; SQLite has
-- no logins and keeps the operating system account of the process.
ALTER TABLE QuoteHistory ADD COLUMN DatabaseLogin TEXT;

-- only QPSQL
CREATE OR REPLACE FUNCTION QuoteHistory_Login() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    NEW.DatabaseLogin := session_user;
    RETURN NEW;
END
$$;

-- only QPSQL
CREATE TRIGGER QuoteHistory_Login BEFORE INSERT ON QuoteHistory
    FOR EACH ROW EXECUTE FUNCTION QuoteHistory_Login();
