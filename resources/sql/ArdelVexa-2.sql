-- Keys: a quotation header exists once per order, an item number once per
-- quotation. Two programs that open the same order at once, or add items to one
-- quotation at once, then cannot create a second header or reuse a number.
-- The item key also serves the look-ups of a quotation's live and deleted items.

CREATE UNIQUE INDEX Quotation_Key ON Quotation (QuotationNumber, PrimaryKey);

CREATE UNIQUE INDEX NewItem_Key ON NewItem (PrimaryKey, QuotationNumber, Item);
