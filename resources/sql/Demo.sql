-- Demo orders and customers: UK and Gulf contractors and their orders, so that
-- the program can open a quotation on a fresh machine. Running it again adds
-- nothing that is already there.

INSERT INTO goldmine.contact1 (ACCOUNTNO, COMPANY, CONTACT, PHONE1, FAX, ADDRESS1, ADDRESS2,
    ADDRESS3, CITY, STATE, ZIP)
    VALUES ('C0001', 'Brindley Mechanical Services Ltd', 'Sarah Whitlock', '0121 496 0731',
        '0121 496 0732', 'Unit 4, Canal Wharf', 'Gas Street', '', 'Birmingham', 'West Midlands',
        'B1 2JT')
    ON CONFLICT DO NOTHING;
INSERT INTO goldmine.contact1 (ACCOUNTNO, COMPANY, CONTACT, PHONE1, FAX, ADDRESS1, ADDRESS2,
    ADDRESS3, CITY, STATE, ZIP)
    VALUES ('C0002', 'Harrowgate Air Conditioning Ltd', 'Tom Pennington', '0113 496 0218',
        '0113 496 0219', 'Airedale House', 'Kirkstall Road', '', 'Leeds', 'West Yorkshire',
        'LS3 1LH')
    ON CONFLICT DO NOTHING;
INSERT INTO goldmine.contact1 (ACCOUNTNO, COMPANY, CONTACT, PHONE1, FAX, ADDRESS1, ADDRESS2,
    ADDRESS3, CITY, STATE, ZIP)
    VALUES ('C0003', 'Northfield Building Services plc', 'Rachel Dunmore', '0161 496 0457',
        '0161 496 0458', '3 Trafford Park Way', 'Trafford Park', '', 'Manchester',
        'Greater Manchester', 'M17 1HH')
    ON CONFLICT DO NOTHING;
INSERT INTO goldmine.contact1 (ACCOUNTNO, COMPANY, CONTACT, PHONE1, FAX, ADDRESS1, ADDRESS2,
    ADDRESS3, CITY, STATE, ZIP)
    VALUES ('C0004', 'Thames Valley Climate Engineering Ltd', 'David Okafor', '0118 496 0623', '',
        'Kennet Court', 'Bath Road', 'Calcot', 'Reading', 'Berkshire', 'RG31 7QN')
    ON CONFLICT DO NOTHING;
INSERT INTO goldmine.contact1 (ACCOUNTNO, COMPANY, CONTACT, PHONE1, FAX, ADDRESS1, ADDRESS2,
    ADDRESS3, CITY, STATE, ZIP)
    VALUES ('C0005', 'Clydeside HVAC Contractors Ltd', 'Iain MacLeod', '0141 496 0384',
        '0141 496 0385', 'Finnieston Works', 'Lancefield Quay', '', 'Glasgow', 'Lanarkshire',
        'G3 8HR')
    ON CONFLICT DO NOTHING;
INSERT INTO goldmine.contact1 (ACCOUNTNO, COMPANY, CONTACT, PHONE1, FAX, ADDRESS1, ADDRESS2,
    ADDRESS3, CITY, STATE, ZIP)
    VALUES ('C0006', 'Severn Controls & Ductwork Ltd', 'Gareth Pryce', '029 2049 6071',
        '029 2049 6072', 'Atlantic Wharf', 'Schooner Way', '', 'Cardiff', 'South Glamorgan',
        'CF10 4LN')
    ON CONFLICT DO NOTHING;
INSERT INTO goldmine.contact1 (ACCOUNTNO, COMPANY, CONTACT, PHONE1, FAX, ADDRESS1, ADDRESS2,
    ADDRESS3, CITY, STATE, ZIP)
    VALUES ('C0007', 'Pennine Environmental Ltd', 'Helen Ashworth', '0114 496 0912', '',
        'Don Valley Business Park', 'Attercliffe Road', '', 'Sheffield', 'South Yorkshire',
        'S9 3RA')
    ON CONFLICT DO NOTHING;
INSERT INTO goldmine.contact1 (ACCOUNTNO, COMPANY, CONTACT, PHONE1, FAX, ADDRESS1, ADDRESS2,
    ADDRESS3, CITY, STATE, ZIP)
    VALUES ('C0008', 'O''Neill Facilities Management Ltd', 'Ciara O''Neill', '020 7946 0315',
        '020 7946 0316', '2nd Floor, Lambeth House', '12 Kennington Road', '', 'London',
        'Greater London', 'SE1 7BL')
    ON CONFLICT DO NOTHING;
INSERT INTO goldmine.contact1 (ACCOUNTNO, COMPANY, CONTACT, PHONE1, FAX, ADDRESS1, ADDRESS2,
    ADDRESS3, CITY, STATE, ZIP)
    VALUES ('G0101', 'Al Noor Cooling Systems LLC', 'Rashid Al Mansoori', '+971 4 555 0143',
        '+971 4 555 0144', 'Warehouse 17, Street 18', 'Al Quoz Industrial Area 3', 'PO Box 52817',
        'Dubai', 'Dubai', '00000')
    ON CONFLICT DO NOTHING;
INSERT INTO goldmine.contact1 (ACCOUNTNO, COMPANY, CONTACT, PHONE1, FAX, ADDRESS1, ADDRESS2,
    ADDRESS3, CITY, STATE, ZIP)
    VALUES ('G0102', 'Gulf Breeze Air Conditioning Co. W.L.L.', 'Faisal Al Khalifa',
        '+973 1755 0217', '+973 1755 0218', 'Building 1021, Road 4025', 'Block 340, Mina Salman',
        'PO Box 20574', 'Manama', 'Capital Governorate', '')
    ON CONFLICT DO NOTHING;
INSERT INTO goldmine.contact1 (ACCOUNTNO, COMPANY, CONTACT, PHONE1, FAX, ADDRESS1, ADDRESS2,
    ADDRESS3, CITY, STATE, ZIP)
    VALUES ('G0103', 'Desert Star Contracting LLC', 'Salim Al Habsi', '+968 2450 0381', '',
        'Way 3709, Building 212', 'Ghala Industrial Area', 'PO Box 1190', 'Muscat', 'Muscat',
        '112')
    ON CONFLICT DO NOTHING;
INSERT INTO goldmine.contact1 (ACCOUNTNO, COMPANY, CONTACT, PHONE1, FAX, ADDRESS1, ADDRESS2,
    ADDRESS3, CITY, STATE, ZIP)
    VALUES ('G0104', 'Al Rawdah Mechanical & Electrical Est.', 'Abdullah Al Qahtani',
        '+966 11 555 0460', '+966 11 555 0461', '2nd Industrial City', 'Street 54', 'PO Box 8734',
        'Riyadh', 'Riyadh Province', '11492')
    ON CONFLICT DO NOTHING;
INSERT INTO goldmine.contact1 (ACCOUNTNO, COMPANY, CONTACT, PHONE1, FAX, ADDRESS1, ADDRESS2,
    ADDRESS3, CITY, STATE, ZIP)
    VALUES ('G0105', 'Qatar Cool Engineering W.L.L.', 'Hamad Al Thani', '+974 4455 0290',
        '+974 4455 0291', 'Street 41, Gate 3', 'Industrial Area', 'PO Box 23406', 'Doha', 'Doha',
        '')
    ON CONFLICT DO NOTHING;
INSERT INTO goldmine.contact1 (ACCOUNTNO, COMPANY, CONTACT, PHONE1, FAX, ADDRESS1, ADDRESS2,
    ADDRESS3, CITY, STATE, ZIP)
    VALUES ('G0106', 'Kuwait Precision HVAC Co.', 'Yousef Al Sabah', '+965 2255 0714',
        '+965 2255 0715', 'Block 1, Street 10', 'Shuwaikh Industrial', 'PO Box 4415, Safat',
        'Kuwait City', 'Al Asimah', '13045')
    ON CONFLICT DO NOTHING;
INSERT INTO goldmine.contact1 (ACCOUNTNO, COMPANY, CONTACT, PHONE1, FAX, ADDRESS1, ADDRESS2,
    ADDRESS3, CITY, STATE, ZIP)
    VALUES ('G0107', 'Emirates District Cooling Services LLC', 'Mariam Al Suwaidi',
        '+971 2 555 0872', '', 'Plot C-14', 'Mussafah Industrial Area', 'PO Box 47621', 'Abu Dhabi',
        'Abu Dhabi', '')
    ON CONFLICT DO NOTHING;
INSERT INTO goldmine.contact1 (ACCOUNTNO, COMPANY, CONTACT, PHONE1, FAX, ADDRESS1, ADDRESS2,
    ADDRESS3, CITY, STATE, ZIP)
    VALUES ('G0108', 'Sharjah Coil & Fin Industries LLC', 'Pradeep Nair', '+971 6 555 0139',
        '+971 6 555 0140', 'Industrial Area 12', 'Maliha Road', 'PO Box 28841', 'Sharjah',
        'Sharjah', '')
    ON CONFLICT DO NOTHING;

INSERT INTO goldmine.contsupp (AccountNo, Contact, PHONE, FAX) VALUES ('C0001', 'Mark Ellison',
    '0121 496 0740', '')
    ON CONFLICT DO NOTHING;
INSERT INTO goldmine.contsupp (AccountNo, Contact, PHONE, FAX) VALUES ('C0001', 'Priya Sandhu',
    '0121 496 0741', '0121 496 0732')
    ON CONFLICT DO NOTHING;
INSERT INTO goldmine.contsupp (AccountNo, Contact, PHONE, FAX) VALUES ('C0003', 'Owen Blake',
    '0161 496 0470', '')
    ON CONFLICT DO NOTHING;
INSERT INTO goldmine.contsupp (AccountNo, Contact, PHONE, FAX) VALUES ('C0003', 'Fiona Grant', '',
    '0161 496 0471')
    ON CONFLICT DO NOTHING;
INSERT INTO goldmine.contsupp (AccountNo, Contact, PHONE, FAX) VALUES ('C0008', 'Liam O''Neill',
    '020 7946 0320', '')
    ON CONFLICT DO NOTHING;
INSERT INTO goldmine.contsupp (AccountNo, Contact, PHONE, FAX) VALUES ('G0101', 'Anil Menon',
    '+971 4 555 0150', '+971 4 555 0151')
    ON CONFLICT DO NOTHING;
INSERT INTO goldmine.contsupp (AccountNo, Contact, PHONE, FAX) VALUES ('G0101', 'Khalid Saeed',
    '+971 50 555 0162', '')
    ON CONFLICT DO NOTHING;
INSERT INTO goldmine.contsupp (AccountNo, Contact, PHONE, FAX) VALUES ('G0102', 'Ahmed Janahi',
    '+973 3955 0219', '')
    ON CONFLICT DO NOTHING;
INSERT INTO goldmine.contsupp (AccountNo, Contact, PHONE, FAX) VALUES ('G0105', 'Suresh Pillai',
    '+974 5555 0293', '')
    ON CONFLICT DO NOTHING;
INSERT INTO goldmine.contsupp (AccountNo, Contact, PHONE, FAX) VALUES ('G0104', 'Omar Al Harbi',
    '+966 50 555 0466', '')
    ON CONFLICT DO NOTHING;

-- order 100401
INSERT INTO ArdelQuoteProg.quoteord (uniquekey, QUOTENUM, PROJECTDET, DATEQRXED, contactref,
    maincontact, contref2, contact2)
    VALUES (100401, 24017, 'Riverside Offices, Block B - AHU heat recovery', '14/10/2026', 'C0001',
        'Sarah Whitlock', 'C0003', 'Rachel Dunmore')
    ON CONFLICT DO NOTHING;
-- order 100402: all fourteen contact slots used
INSERT INTO ArdelQuoteProg.quoteord (uniquekey, QUOTENUM, PROJECTDET, DATEQRXED, contactref,
    maincontact, contref2, contact2, contref3, contact3, contref4, contact4, contref5, contact5,
    contref6, contact6, contref7, contact7, contref8, contact8, contref9, contact9, contref10,
    contact10, contref11, contact11, contref12, contact12, contref13, contact13, contref14,
    contact14)
    VALUES (100402, 24018, 'Dubai Mall Extension - Level 3 FAHUs', '21/10/2026', 'G0101',
        'Rashid Al Mansoori', 'G0102', 'Faisal Al Khalifa', 'G0103', 'Salim Al Habsi', 'G0104',
        'Abdullah Al Qahtani', 'G0105', 'Hamad Al Thani', 'G0106', 'Yousef Al Sabah', 'G0107',
        'Mariam Al Suwaidi', 'G0108', 'Pradeep Nair', 'C0001', 'Sarah Whitlock', 'C0002',
        'Tom Pennington', 'C0003', 'Rachel Dunmore', 'C0005', 'Iain MacLeod', 'C0006',
        'Gareth Pryce', 'C0008', 'Ciara O''Neill')
    ON CONFLICT DO NOTHING;
-- order 100403: slots with gaps, empty names and an unknown account
INSERT INTO ArdelQuoteProg.quoteord (uniquekey, QUOTENUM, PROJECTDET, DATEQRXED, contactref,
    maincontact, contref2, contact2, contref3, contact3, contref4, contact4, contref5, contact5,
    contref6, contact6, contref7, contact7, contref8, contact8)
    VALUES (100403, 24019, 'St Bartholomew''s Hospital - theatre AHUs', '28/10/2026', 'C0004', '',
        '', '', 'G0102', 'Faisal Al Khalifa', '', '', 'C0008', '', '', '', 'ZZ999', 'Nobody Known',
        'C0007', 'Helen Ashworth')
    ON CONFLICT DO NOTHING;
-- order 100404
INSERT INTO ArdelQuoteProg.quoteord (uniquekey, QUOTENUM, PROJECTDET, DATEQRXED, contactref,
    maincontact, contref2, contact2)
    VALUES (100404, 24020, 'Doha Metro Depot - dehumidification', '04/11/2026', 'G0105',
        'Hamad Al Thani', 'G0101', 'Anil Menon')
    ON CONFLICT DO NOTHING;
-- order 100405
INSERT INTO ArdelQuoteProg.quoteord (uniquekey, QUOTENUM, PROJECTDET, DATEQRXED, contactref,
    maincontact)
    VALUES (100405, 24021, 'Aberdeen Data Centre, Hall 2', '11/11/2026', 'C0005', 'Iain MacLeod')
    ON CONFLICT DO NOTHING;
