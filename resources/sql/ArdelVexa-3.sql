-- Quotations without an outside order system: a status with its validity date
-- and lost reason on each header, the editable list of lost reasons, and the
-- indexes behind the register's filters. New columns and tables only.

-- A stored status is one of Draft, Issued, Won, Lost; Expired is never stored
-- (an Issued or Draft quotation past ValidUntil is shown as Expired).
ALTER TABLE Quotation ADD COLUMN Status VARCHAR(10) NOT NULL DEFAULT 'Draft';

ALTER TABLE Quotation ADD COLUMN ValidUntil DATE;

-- 60 characters: one line of the register and of the quote details.
ALTER TABLE Quotation ADD COLUMN LostReason VARCHAR(60);

CREATE TABLE LostReason (
    Reason VARCHAR(60) NOT NULL PRIMARY KEY
);

INSERT INTO LostReason (Reason) VALUES ('Price');

INSERT INTO LostReason (Reason) VALUES ('Delivery time');

INSERT INTO LostReason (Reason) VALUES ('Lost to a competitor');

INSERT INTO LostReason (Reason) VALUES ('Project cancelled');

INSERT INTO LostReason (Reason) VALUES ('No reply');

-- The register's status filter (the status, then the validity date that tells
-- Issued from Expired) and its date range.
CREATE INDEX Quotation_Status ON Quotation (Status, ValidUntil);

CREATE INDEX Quotation_Date ON Quotation (Date);

-- Live item count and total per quotation read from the index alone.
CREATE INDEX NewItem_Totals ON NewItem (PrimaryKey, QuotationNumber, Deleted, TotalPrice);
