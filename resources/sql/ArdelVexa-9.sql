-- ===== Version 9: sites imported from hourly weather files =====
-- One row per imported site, shared by every program on the database. Name is
-- the site as the city list shows it. Bins holds the ten weather bins, one line
-- each: dry bulb, mean wet bulb (degC), mean relative humidity (%) and hours,
-- separated by blanks. HourlyDryBulb holds the year's 8,760 dry bulbs (degC) in
-- order and MonthHours how many of them each month has, January first, both
-- separated by blanks. Numbers are written as their shortest exact text so that
-- a site reads back the same on every database. A site is written by one INSERT:
-- it is there whole or not at all.
CREATE TABLE Site (
    Name          VARCHAR(100) NOT NULL PRIMARY KEY,
    Country       VARCHAR(100) NOT NULL,
    Latitude      DOUBLE PRECISION NOT NULL,
    Longitude     DOUBLE PRECISION NOT NULL,
    Elevation     DOUBLE PRECISION NOT NULL,
    Bins          TEXT NOT NULL,
    HourlyDryBulb TEXT NOT NULL,
    MonthHours    TEXT NOT NULL,
    ImportedAt    TEXT NOT NULL,
    ImportedBy    TEXT NOT NULL
);
