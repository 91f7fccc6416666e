-- ===== Version 5: what each item was calculated from =====
-- The program version that designed and priced an item, and the engine inputs
-- it was calculated from (one text the program can run again), so that a later
-- program can re-price the item and show what changed. NULL for items saved
-- before this version: those are re-priced from their stored design values.
ALTER TABLE NewItem ADD COLUMN ProgramVersion TEXT;

ALTER TABLE NewItem ADD COLUMN EngineInputs TEXT;
