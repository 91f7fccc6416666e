-- ===== Version 10: sealed revisions that no login can bend, a revision's document
-- recorded once =====

-- PostgreSQL looks a table name up in the session's own temporary tables first: a
-- login that made a temporary table named like a store table would have the
-- triggers read or write it instead of the real one (a temporary
-- "quotationrevision" holding revision A as not yet sealed let items into the
-- issued revision A). Every trigger function names its tables with their schema
-- and runs with a fixed search path; it runs as its owner (the store's owner
-- role once the roles are set up), so that what it checks and keeps does not
-- depend on the rights of the login that fired it.

-- only QPSQL
CREATE OR REPLACE FUNCTION public.Revision_Frozen() RETURNS trigger LANGUAGE plpgsql
    SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    RAISE EXCEPTION 'an issued revision does not change';
END
$$;

-- only QPSQL
CREATE OR REPLACE FUNCTION public.QuoteHistory_AppendOnly() RETURNS trigger LANGUAGE plpgsql
    SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    RAISE EXCEPTION 'the quotation history is append-only';
END
$$;

-- only QPSQL
CREATE OR REPLACE FUNCTION public.NewItemRevision_OnlyWhileIssuing() RETURNS trigger LANGUAGE plpgsql
    SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF NOT EXISTS (
            SELECT 1 FROM public.QuotationRevision r
            WHERE r.PrimaryKey = NEW.PrimaryKey AND r.QuotationNumber = NEW.QuotationNumber
                AND r.Revision = NEW.Revision AND r.ContentHash IS NULL) THEN
        RAISE EXCEPTION 'an issued revision does not change';
    END IF;
    RETURN NEW;
END
$$;

-- only QPSQL
CREATE OR REPLACE FUNCTION public.QuotationRevision_Sealed() RETURNS trigger LANGUAGE plpgsql
    SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF OLD.ContentHash IS NOT NULL AND NEW.ContentHash IS DISTINCT FROM OLD.ContentHash THEN
        RAISE EXCEPTION 'an issued revision does not change';
    END IF;
    RETURN NEW;
END
$$;

-- only QPSQL
CREATE OR REPLACE FUNCTION public.QuoteHistory_Login() RETURNS trigger LANGUAGE plpgsql
    SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    NEW.DatabaseLogin := session_user;
    RETURN NEW;
END
$$;

-- only QPSQL
CREATE OR REPLACE FUNCTION public.QuotationTotals_Recount(orderKey INTEGER, quoteNo INTEGER)
    RETURNS void LANGUAGE plpgsql
    SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    PERFORM 1 FROM public.Quotation q
        WHERE q.PrimaryKey = orderKey AND q.QuotationNumber = quoteNo FOR UPDATE;
    INSERT INTO public.QuotationTotals (PrimaryKey, QuotationNumber, LiveItems, Total)
        SELECT orderKey, quoteNo, COUNT(*), SUM(n.TotalPrice)
        FROM public.NewItem n
        WHERE n.PrimaryKey = orderKey AND n.QuotationNumber = quoteNo
            AND NOT COALESCE(n.Deleted, FALSE)
        ON CONFLICT (PrimaryKey, QuotationNumber)
            DO UPDATE SET LiveItems = EXCLUDED.LiveItems, Total = EXCLUDED.Total;
END
$$;

-- only QPSQL
CREATE OR REPLACE FUNCTION public.NewItem_Recount() RETURNS trigger LANGUAGE plpgsql
    SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF TG_OP <> 'INSERT' THEN
        PERFORM public.QuotationTotals_Recount(OLD.PrimaryKey, OLD.QuotationNumber);
    END IF;
    IF TG_OP <> 'DELETE' THEN
        PERFORM public.QuotationTotals_Recount(NEW.PrimaryKey, NEW.QuotationNumber);
    END IF;
    RETURN NULL;
END
$$;

-- The document made for a revision (its path and the SHA-256 of its bytes) is
-- the fingerprint of what was sent: written once, when the first document is
-- made, and refused afterwards. A document made again later is recorded in the
-- history only.
-- only QPSQL
CREATE OR REPLACE FUNCTION public.QuotationRevision_DocumentOnce() RETURNS trigger LANGUAGE plpgsql
    SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF (OLD.DocumentPath IS NOT NULL OR OLD.DocumentHash IS NOT NULL)
        AND (NEW.DocumentPath IS DISTINCT FROM OLD.DocumentPath
            OR NEW.DocumentHash IS DISTINCT FROM OLD.DocumentHash) THEN
        RAISE EXCEPTION 'the document of an issued revision is recorded once';
    END IF;
    RETURN NEW;
END
$$;

-- only QPSQL
CREATE TRIGGER QuotationRevision_DocumentOnce BEFORE UPDATE OF DocumentPath, DocumentHash
    ON public.QuotationRevision
    FOR EACH ROW EXECUTE FUNCTION public.QuotationRevision_DocumentOnce();

-- only QSQLITE
CREATE TRIGGER QuotationRevision_DocumentOnce BEFORE UPDATE OF DocumentPath, DocumentHash
    ON QuotationRevision
    WHEN (OLD.DocumentPath IS NOT NULL OR OLD.DocumentHash IS NOT NULL)
        AND (NEW.DocumentPath IS NOT OLD.DocumentPath OR NEW.DocumentHash IS NOT OLD.DocumentHash)
BEGIN
    SELECT RAISE(ABORT, 'the document of an issued revision is recorded once');
END;

-- SQLite: a row's rowid is its key as well. UPDATE OR REPLACE ... SET rowid = (the
-- rowid of another revision) deleted that revision without a DELETE trigger
-- firing; the rowid of a revision never changes.
-- only QSQLITE
CREATE TRIGGER QuotationRevision_RowFixed BEFORE UPDATE ON QuotationRevision
    WHEN NEW.rowid IS NOT OLD.rowid
BEGIN
    SELECT RAISE(ABORT, 'an issued revision does not change');
END;

-- Rights of a store whose roles were set up before: engineers drew sequence
-- numbers with UPDATE, which also lets a login set a sequence (setval) to its end
-- (every add then fails) or back (duplicate keys), and could write the schema
-- version, which stops every program of every login. USAGE draws the numbers;
-- only the owner writes the schema version. (vexa db init --roles grants the
-- same to a store set up from now on.)
-- only QPSQL
DO $$
DECLARE
    engineer TEXT := regexp_replace(lower(current_database()), '[^a-z0-9_]', '_', 'g') || '_engineer';
    store_schema TEXT;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_roles WHERE rolname = engineer) THEN
        RETURN;
    END IF;
    FOREACH store_schema IN ARRAY ARRAY['public', 'ardelquoteprog', 'goldmine'] LOOP
        IF EXISTS (SELECT 1 FROM pg_catalog.pg_namespace WHERE nspname = store_schema) THEN
            EXECUTE format('REVOKE UPDATE ON ALL SEQUENCES IN SCHEMA %I FROM %I', store_schema, engineer);
        END IF;
    END LOOP;
    EXECUTE format('REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON public.SchemaVersion FROM %I', engineer);
END
$$;
