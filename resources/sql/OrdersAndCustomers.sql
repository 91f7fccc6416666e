-- The order table of the order system and the two tables of the customer
-- relationship database, with the columns the quotation store reads. They belong
-- to other systems: the store creates them only in its embedded SQLite default
-- (as attached databases) and on request for a PostgreSQL test or demo server
-- (as schemas).

-- only QPSQL
CREATE SCHEMA IF NOT EXISTS ArdelQuoteProg;

-- only QPSQL
CREATE SCHEMA IF NOT EXISTS goldmine;

CREATE TABLE IF NOT EXISTS ArdelQuoteProg.quoteord (
    uniquekey   INTEGER NOT NULL PRIMARY KEY,
    QUOTENUM    INTEGER,
    PROJECTDET  TEXT,
    DATEQRXED   TEXT,
    contactref  TEXT, maincontact TEXT,
    contref2    TEXT, contact2    TEXT,
    contref3    TEXT, contact3    TEXT,
    contref4    TEXT, contact4    TEXT,
    contref5    TEXT, contact5    TEXT,
    contref6    TEXT, contact6    TEXT,
    contref7    TEXT, contact7    TEXT,
    contref8    TEXT, contact8    TEXT,
    contref9    TEXT, contact9    TEXT,
    contref10   TEXT, contact10   TEXT,
    contref11   TEXT, contact11   TEXT,
    contref12   TEXT, contact12   TEXT,
    contref13   TEXT, contact13   TEXT,
    contref14   TEXT, contact14   TEXT
);

CREATE TABLE IF NOT EXISTS goldmine.contact1 (
    ACCOUNTNO TEXT NOT NULL PRIMARY KEY,
    COMPANY   TEXT,
    CONTACT   TEXT,
    PHONE1    TEXT,
    FAX       TEXT,
    ADDRESS1  TEXT,
    ADDRESS2  TEXT,
    ADDRESS3  TEXT,
    CITY      TEXT,
    STATE     TEXT,
    ZIP       TEXT
);

CREATE TABLE IF NOT EXISTS goldmine.contsupp (
    AccountNo TEXT NOT NULL,
    Contact   TEXT NOT NULL,
    PHONE     TEXT,
    FAX       TEXT,
    PRIMARY KEY (AccountNo, Contact)
);
