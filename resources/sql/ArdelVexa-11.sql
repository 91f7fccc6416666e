-- ===== Version 11: the company a quotation is addressed to =====
-- The CRM account number of the company chosen in the quote manager's customer
-- list: the quotation opens on it again, in every program, and its documents go
-- to it. Empty (NULL) until a company is chosen: the list's first company then.
ALTER TABLE Quotation ADD COLUMN CustomerAccount TEXT;
