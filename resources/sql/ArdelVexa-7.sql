-- ===== Version 7: an index behind the register's search of item marks =====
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
CREATE VIRTUAL TABLE ItemMarkSearch USING fts5(Mark, content='ItemMark', content_rowid='Id', tokenize='trigram');

-- only QSQLITE
CREATE TABLE ItemMark (Id INTEGER PRIMARY KEY, PrimaryKey INTEGER NOT NULL, QuotationNumber INTEGER NOT NULL, Item INTEGER NOT NULL, Mark TEXT NOT NULL);

-- only QSQLITE
CREATE UNIQUE INDEX ItemMark_Key ON ItemMark (PrimaryKey, QuotationNumber, Item);

-- only QSQLITE
CREATE TRIGGER ItemMark_Indexed AFTER INSERT ON ItemMark BEGIN INSERT INTO ItemMarkSearch (rowid, Mark) VALUES (NEW.Id, NEW.Mark); END;

-- only QSQLITE
CREATE TRIGGER ItemMark_Unindexed AFTER DELETE ON ItemMark BEGIN INSERT INTO ItemMarkSearch (ItemMarkSearch, rowid, Mark) VALUES ('delete', OLD.Id, OLD.Mark); END;

-- only QSQLITE
INSERT INTO ItemMark (PrimaryKey, QuotationNumber, Item, Mark) SELECT PrimaryKey, QuotationNumber, Item, COALESCE(Mark, '') FROM NewItem WHERE NOT COALESCE(Deleted, 0);

-- only QSQLITE
CREATE TRIGGER NewItem_MarkAdded AFTER INSERT ON NewItem WHEN NOT COALESCE(NEW.Deleted, 0) BEGIN INSERT INTO ItemMark (PrimaryKey, QuotationNumber, Item, Mark) VALUES (NEW.PrimaryKey, NEW.QuotationNumber, NEW.Item, COALESCE(NEW.Mark, '')); END;

-- only QSQLITE
CREATE TRIGGER NewItem_MarkChanged AFTER UPDATE OF PrimaryKey, QuotationNumber, Item, Mark, Deleted ON NewItem BEGIN DELETE FROM ItemMark WHERE PrimaryKey = OLD.PrimaryKey AND QuotationNumber = OLD.QuotationNumber AND Item = OLD.Item; INSERT INTO ItemMark (PrimaryKey, QuotationNumber, Item, Mark) SELECT NEW.PrimaryKey, NEW.QuotationNumber, NEW.Item, COALESCE(NEW.Mark, '') WHERE NOT COALESCE(NEW.Deleted, 0); END;

-- only QSQLITE
CREATE TRIGGER NewItem_MarkRemoved AFTER DELETE ON NewItem BEGIN DELETE FROM ItemMark WHERE PrimaryKey = OLD.PrimaryKey AND QuotationNumber = OLD.QuotationNumber AND Item = OLD.Item; END;
-- end of optional block

-- PostgreSQL: a trigram index on the lower-case marks, which the planner uses for
-- the search's LIKE by itself.
-- optional block
-- only QPSQL
CREATE EXTENSION IF NOT EXISTS pg_trgm;

-- only QPSQL
CREATE INDEX NewItem_MarkTrigram ON NewItem USING gin (LOWER(Mark) gin_trgm_ops);
-- end of optional block
