-- ===== Version 6: quotation revisions =====
-- An offer sent to a customer is frozen as a revision (A, B, ..., Z, AA, ...):
-- the header values its document shows and a copy of every live item as it was.
-- Revision rows are written once, when the revision is issued; only the document
-- made for a revision (its path and the SHA-256 of its bytes) is filled in later.

CREATE TABLE QuotationRevision (
    PrimaryKey      INTEGER NOT NULL,
    QuotationNumber INTEGER NOT NULL,
    Revision        VARCHAR(8) NOT NULL,
    IssuedAt        TEXT NOT NULL,
    IssuedBy        TEXT NOT NULL,
    ProgramVersion  TEXT NOT NULL,
    Date            DATE,
    QuoteNote       TEXT,
    DeliveryWeek    TEXT,
    DeliveryAddress TEXT,
    Carriage        DOUBLE PRECISION,
    Discount        DOUBLE PRECISION,
    Installation    DOUBLE PRECISION,
    Username        TEXT,
    Status          VARCHAR(10),
    ValidUntil      DATE,
    DocumentPath    TEXT,
    DocumentHash    VARCHAR(64)
);

CREATE UNIQUE INDEX QuotationRevision_Key
    ON QuotationRevision (PrimaryKey, QuotationNumber, Revision);

-- The items of a revision: every column of NewItem, and the revision's letter.
CREATE TABLE NewItemRevision (
    Revision            VARCHAR(8) NOT NULL,

    PrimaryKey          INTEGER NOT NULL,
    Item                INTEGER NOT NULL,
    QuotationNumber     INTEGER NOT NULL,
    Mark                TEXT,
    Handing             TEXT,
    Refrigerant         TEXT,
    SpecialFeatures     TEXT,
    DryBulb_1           DOUBLE PRECISION,
    DryBulb_2           DOUBLE PRECISION,
    DryBulb_3           DOUBLE PRECISION,
    DryBulb_4           DOUBLE PRECISION,
    WetBulb_1           DOUBLE PRECISION,
    WetBulb_2           DOUBLE PRECISION,
    WetBulb_3           DOUBLE PRECISION,
    WetBulb_4           DOUBLE PRECISION,
    Enthalpy_1          DOUBLE PRECISION,
    Enthalpy_2          DOUBLE PRECISION,
    Enthalpy_3          DOUBLE PRECISION,
    Enthalpy_4          DOUBLE PRECISION,
    RelativeHumidity_1  DOUBLE PRECISION,
    RelativeHumidity_2  DOUBLE PRECISION,
    RelativeHumidity_3  DOUBLE PRECISION,
    RelativeHumidity_4  DOUBLE PRECISION,
    HumidityRatio_1     DOUBLE PRECISION,
    HumidityRatio_2     DOUBLE PRECISION,
    HumidityRatio_3     DOUBLE PRECISION,
    HumidityRatio_4     DOUBLE PRECISION,
    CoilHeight          SMALLINT,
    CoilWidth           SMALLINT,
    AirVolume           DOUBLE PRECISION,
    AirVelocity         DOUBLE PRECISION,
    BarometricPressure  DOUBLE PRECISION,
    FinMaterial         TEXT,
    TubeDiameter        TEXT,
    FinType_HP          TEXT,
    FPI_HP              SMALLINT,
    NoOfRows_HP         SMALLINT,
    Effectiveness       DOUBLE PRECISION,
    PressureDrop        DOUBLE PRECISION,
    OptHeatpipeOnly     BOOLEAN,
    OptChilledWater     BOOLEAN,
    OptRefrigerant      BOOLEAN,
    CasingMaterial      TEXT,
    Heatpipe            TEXT,
    Country             TEXT,
    ExchangeRate        DOUBLE PRECISION,
    AnnualRunningHours  DOUBLE PRECISION,
    EnergyCost          DOUBLE PRECISION,
    AnnualPrecoolSaving DOUBLE PRECISION,
    AnnualReheatSaving  DOUBLE PRECISION,
    AnnualCostSaving    DOUBLE PRECISION,
    PaybackPeriod       INTEGER,
    Size                TEXT,
    Weight              SMALLINT,
    AddionalCosts       DOUBLE PRECISION,
    ExWorksPrice        DOUBLE PRECISION,
    Price               DOUBLE PRECISION,
    OptWetBulb          BOOLEAN,
    OptSelect           BOOLEAN,
    OptHorseshoe        BOOLEAN,
    OptStraight         BOOLEAN,
    Qty                 INTEGER,
    HPCoilCode          TEXT,
    Description         TEXT,
    FinTypeInfo         TEXT,
    TotalPrice          DOUBLE PRECISION,
    BinData             BOOLEAN,
    City                TEXT,
    ReducedMargin       DOUBLE PRECISION,
    PreCoolSaving       DOUBLE PRECISION,
    CoolingCoilDuty     DOUBLE PRECISION,
    ReHeatSaving        DOUBLE PRECISION,
    TubeWeight_HP       DOUBLE PRECISION,
    LabourCost          DOUBLE PRECISION,
    BlockCost           DOUBLE PRECISION,
    SMCosting           DOUBLE PRECISION,
    FinWeight           DOUBLE PRECISION,
    PrimeCost_HP        DOUBLE PRECISION,
    Deleted             BOOLEAN NOT NULL DEFAULT FALSE,
    HorOrVer            TEXT,
    ExportPackingPrice  DOUBLE PRECISION,
    ExPackingRequired   DOUBLE PRECISION,
    EvaporatingTemp     DOUBLE PRECISION,
    CoilFinsInfo        TEXT,
    ConnectionSize      TEXT,
    InletConnection     TEXT,
    OutletConnection    TEXT,
    TubeWeight_CC       DOUBLE PRECISION,
    PrimeCost_CC        DOUBLE PRECISION,
    InletWaterTemp      DOUBLE PRECISION,
    OutletWaterTemp     DOUBLE PRECISION,
    AirPressureDrop     DOUBLE PRECISION,
    FluidPressureDrop   DOUBLE PRECISION,
    FinType_CC          TEXT,
    FPI_CC              SMALLINT,
    NoOfRows_CC         SMALLINT,
    Eliminators         BOOLEAN,
    Drainpan            TEXT,
    SSDrainpan          BOOLEAN,
    TubeWeight          DOUBLE PRECISION,
    RowVersion          INTEGER NOT NULL DEFAULT 0,
    ProgramVersion      TEXT,
    EngineInputs        TEXT
);

CREATE UNIQUE INDEX NewItemRevision_Key
    ON NewItemRevision (PrimaryKey, QuotationNumber, Revision, Item);

-- What was sent stays as it was sent: the triggers refuse a change of an issued
-- revision's frozen values and items, and their removal, from any program.
-- only QSQLITE
CREATE TRIGGER NewItemRevision_NoUpdate BEFORE UPDATE ON NewItemRevision
BEGIN
    SELECT RAISE(ABORT, 'an issued revision does not change');
END;

-- only QSQLITE
CREATE TRIGGER NewItemRevision_NoDelete BEFORE DELETE ON NewItemRevision
BEGIN
    SELECT RAISE(ABORT, 'an issued revision does not change');
END;

-- only QSQLITE
CREATE TRIGGER QuotationRevision_NoDelete BEFORE DELETE ON QuotationRevision
BEGIN
    SELECT RAISE(ABORT, 'an issued revision does not change');
END;

-- only QSQLITE
CREATE TRIGGER QuotationRevision_Frozen BEFORE UPDATE OF
    PrimaryKey, QuotationNumber, Revision, IssuedAt, IssuedBy, ProgramVersion,
    Date, QuoteNote, DeliveryWeek, DeliveryAddress, Carriage, Discount, Installation,
    Username, Status, ValidUntil
    ON QuotationRevision
BEGIN
    SELECT RAISE(ABORT, 'an issued revision does not change');
END;

-- only QPSQL
CREATE OR REPLACE FUNCTION Revision_Frozen() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    RAISE EXCEPTION 'an issued revision does not change';
END
$$;

-- only QPSQL
CREATE TRIGGER NewItemRevision_NoChange BEFORE UPDATE OR DELETE ON NewItemRevision
    FOR EACH ROW EXECUTE FUNCTION Revision_Frozen();

-- only QPSQL
CREATE TRIGGER QuotationRevision_NoChange BEFORE DELETE OR UPDATE OF
    PrimaryKey, QuotationNumber, Revision, IssuedAt, IssuedBy, ProgramVersion,
    Date, QuoteNote, DeliveryWeek, DeliveryAddress, Carriage, Discount, Installation,
    Username, Status, ValidUntil
    ON QuotationRevision
    FOR EACH ROW EXECUTE FUNCTION Revision_Frozen();
