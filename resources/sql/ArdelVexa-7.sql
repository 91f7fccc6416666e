-- ===== Version 7: the register's item counts and totals kept, and an index behind
-- its search of item marks =====

-- The live item count and the sum of the live items' total prices of each
-- quotation, counted again by a trigger whenever an item is added, removed,
-- deleted or restored or its total price changes, in the same transaction: the
-- register reads one row a quotation instead of every item. On PostgreSQL the
-- count first locks the quotation's header row, so that two programs changing
-- items of one quotation at once count one after the other.
CREATE TABLE QuotationTotals (
    PrimaryKey      INTEGER NOT NULL,
    QuotationNumber INTEGER NOT NULL,
    LiveItems       INTEGER NOT NULL,
    Total           DOUBLE PRECISION,
    PRIMARY KEY (PrimaryKey, QuotationNumber)
);

INSERT INTO QuotationTotals (PrimaryKey, QuotationNumber, LiveItems, Total)
    SELECT PrimaryKey, QuotationNumber, COUNT(*), SUM(TotalPrice)
    FROM NewItem
    WHERE NOT COALESCE(Deleted, FALSE)
    GROUP BY PrimaryKey, QuotationNumber;

-- only QSQLITE
CREATE TRIGGER NewItem_CountAdded AFTER INSERT ON NewItem
BEGIN
    INSERT INTO QuotationTotals (PrimaryKey, QuotationNumber, LiveItems, Total)
        SELECT NEW.PrimaryKey, NEW.QuotationNumber, COUNT(*), SUM(TotalPrice)
        FROM NewItem
        WHERE PrimaryKey = NEW.PrimaryKey AND QuotationNumber = NEW.QuotationNumber
            AND NOT COALESCE(Deleted, FALSE)
        ON CONFLICT (PrimaryKey, QuotationNumber)
            DO UPDATE SET LiveItems = excluded.LiveItems, Total = excluded.Total;
END;

-- only QSQLITE
CREATE TRIGGER NewItem_CountChanged
    AFTER UPDATE OF PrimaryKey, QuotationNumber, Deleted, TotalPrice ON NewItem
BEGIN
    INSERT INTO QuotationTotals (PrimaryKey, QuotationNumber, LiveItems, Total)
        SELECT OLD.PrimaryKey, OLD.QuotationNumber, COUNT(*), SUM(TotalPrice)
        FROM NewItem
        WHERE PrimaryKey = OLD.PrimaryKey AND QuotationNumber = OLD.QuotationNumber
            AND NOT COALESCE(Deleted, FALSE)
        ON CONFLICT (PrimaryKey, QuotationNumber)
            DO UPDATE SET LiveItems = excluded.LiveItems, Total = excluded.Total;
    INSERT INTO QuotationTotals (PrimaryKey, QuotationNumber, LiveItems, Total)
        SELECT NEW.PrimaryKey, NEW.QuotationNumber, COUNT(*), SUM(TotalPrice)
        FROM NewItem
        WHERE PrimaryKey = NEW.PrimaryKey AND QuotationNumber = NEW.QuotationNumber
            AND NOT COALESCE(Deleted, FALSE)
        ON CONFLICT (PrimaryKey, QuotationNumber)
            DO UPDATE SET LiveItems = excluded.LiveItems, Total = excluded.Total;
END;

-- only QSQLITE
CREATE TRIGGER NewItem_CountRemoved AFTER DELETE ON NewItem
BEGIN
    INSERT INTO QuotationTotals (PrimaryKey, QuotationNumber, LiveItems, Total)
        SELECT OLD.PrimaryKey, OLD.QuotationNumber, COUNT(*), SUM(TotalPrice)
        FROM NewItem
        WHERE PrimaryKey = OLD.PrimaryKey AND QuotationNumber = OLD.QuotationNumber
            AND NOT COALESCE(Deleted, FALSE)
        ON CONFLICT (PrimaryKey, QuotationNumber)
            DO UPDATE SET LiveItems = excluded.LiveItems, Total = excluded.Total;
END;

-- only QPSQL
CREATE OR REPLACE FUNCTION QuotationTotals_Recount(orderKey INTEGER, quoteNo INTEGER)
    RETURNS void LANGUAGE plpgsql AS $$
BEGIN
    PERFORM 1 FROM Quotation WHERE PrimaryKey = orderKey AND QuotationNumber = quoteNo FOR UPDATE;
    INSERT INTO QuotationTotals (PrimaryKey, QuotationNumber, LiveItems, Total)
        SELECT orderKey, quoteNo, COUNT(*), SUM(n.TotalPrice)
        FROM NewItem n
        WHERE n.PrimaryKey = orderKey AND n.QuotationNumber = quoteNo
            AND NOT COALESCE(n.Deleted, FALSE)
        ON CONFLICT (PrimaryKey, QuotationNumber)
            DO UPDATE SET LiveItems = EXCLUDED.LiveItems, Total = EXCLUDED.Total;
END
$$;

-- only QPSQL
CREATE OR REPLACE FUNCTION NewItem_Recount() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP <> 'INSERT' THEN
        PERFORM QuotationTotals_Recount(OLD.PrimaryKey, OLD.QuotationNumber);
    END IF;
    IF TG_OP <> 'DELETE' THEN
        PERFORM QuotationTotals_Recount(NEW.PrimaryKey, NEW.QuotationNumber);
    END IF;
    RETURN NULL;
END
$$;

-- only QPSQL
CREATE TRIGGER NewItem_Recount
    AFTER INSERT OR DELETE OR UPDATE OF PrimaryKey, QuotationNumber, Deleted, TotalPrice ON NewItem
    FOR EACH ROW EXECUTE FUNCTION NewItem_Recount();

-- The register finds its search text anywhere in the mark of a live item. With
-- 20 items a quotation the marks are what a search reads most, so they get a
-- trigram index: the text is found by its three-character pieces instead of by
-- reading every mark. The index is kept in the same transaction as the writes
-- that change a mark or take an item out of or back into the live items
-- (triggers), so it never lags. A database that cannot hold such an index (a
-- SQLite built without FTS5's trigram tokenizer, a PostgreSQL server on which
-- the pg_trgm extension may not be created) gets none, and the search reads
-- every mark as before.

-- SQLite: ItemMark holds the mark of every live item under a stable row id; the
-- FTS5 table ItemMarkSearch indexes it.
-- optional block
-- only QSQLITE
CREATE VIRTUAL TABLE ItemMarkSearch
    USING fts5(Mark, content='ItemMark', content_rowid='Id', tokenize='trigram');

-- only QSQLITE
CREATE TABLE ItemMark (
    Id              INTEGER PRIMARY KEY,
    PrimaryKey      INTEGER NOT NULL,
    QuotationNumber INTEGER NOT NULL,
    Item            INTEGER NOT NULL,
    Mark            TEXT NOT NULL
);

-- only QSQLITE
CREATE UNIQUE INDEX ItemMark_Key ON ItemMark (PrimaryKey, QuotationNumber, Item);

-- only QSQLITE
CREATE TRIGGER ItemMark_Indexed AFTER INSERT ON ItemMark
BEGIN
    INSERT INTO ItemMarkSearch (rowid, Mark) VALUES (NEW.Id, NEW.Mark);
END;

-- only QSQLITE
CREATE TRIGGER ItemMark_Unindexed AFTER DELETE ON ItemMark
BEGIN
    INSERT INTO ItemMarkSearch (ItemMarkSearch, rowid, Mark) VALUES ('delete', OLD.Id, OLD.Mark);
END;

-- only QSQLITE
INSERT INTO ItemMark (PrimaryKey, QuotationNumber, Item, Mark)
    SELECT PrimaryKey, QuotationNumber, Item, COALESCE(Mark, '')
    FROM NewItem
    WHERE NOT COALESCE(Deleted, 0);

-- only QSQLITE
CREATE TRIGGER NewItem_MarkAdded AFTER INSERT ON NewItem WHEN NOT COALESCE(NEW.Deleted, 0)
BEGIN
    INSERT INTO ItemMark (PrimaryKey, QuotationNumber, Item, Mark)
        VALUES (NEW.PrimaryKey, NEW.QuotationNumber, NEW.Item, COALESCE(NEW.Mark, ''));
END;

-- only QSQLITE
CREATE TRIGGER NewItem_MarkChanged
    AFTER UPDATE OF PrimaryKey, QuotationNumber, Item, Mark, Deleted ON NewItem
BEGIN
    DELETE FROM ItemMark
        WHERE PrimaryKey = OLD.PrimaryKey AND QuotationNumber = OLD.QuotationNumber
            AND Item = OLD.Item;
    INSERT INTO ItemMark (PrimaryKey, QuotationNumber, Item, Mark)
        SELECT NEW.PrimaryKey, NEW.QuotationNumber, NEW.Item, COALESCE(NEW.Mark, '')
        WHERE NOT COALESCE(NEW.Deleted, 0);
END;

-- only QSQLITE
CREATE TRIGGER NewItem_MarkRemoved AFTER DELETE ON NewItem
BEGIN
    DELETE FROM ItemMark
        WHERE PrimaryKey = OLD.PrimaryKey AND QuotationNumber = OLD.QuotationNumber
            AND Item = OLD.Item;
END;
-- end of optional block

-- PostgreSQL: a trigram index on the lower-case marks, which the planner uses for
-- the search's LIKE by itself.
-- optional block
-- only QPSQL
CREATE EXTENSION IF NOT EXISTS pg_trgm;

-- only QPSQL
CREATE INDEX NewItem_MarkTrigram ON NewItem USING gin (LOWER(Mark) gin_trgm_ops);
-- end of optional block
