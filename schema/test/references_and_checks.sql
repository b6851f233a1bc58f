-- template: qor_demo
-- What the database refuses, what it allows, what goes with what, and the
-- defaults the client's inserts rely on.
\set ON_ERROR_STOP 1
\ir lib.psql

-- Refused statements and the error each must give: 23503 reference,
-- 23505 duplicate, 23514 check, P0001 our own refusal.
CREATE TEMP TABLE refusals(what text, stmt text, code text);
INSERT INTO refusals VALUES
    ('an item that has stock',                  'delete from cmn_inventory_items.inventory_items where id=1', '23503'),
    ('the item 0 ("no paint")',                 'delete from cmn_inventory_items.inventory_items where id=0', 'P0001'),
    ('a department with people',                'delete from cmn_department.department where id=3', '23503'),
    ('a department with sub-departments',       'delete from cmn_department.department where id=2', '23503'),
    ('a store with stock',                      'delete from cmn_department.department where id=7', '23503'),
    ('a department owning positions only',      'delete from cmn_department.department where id=11', '23503'),
    ('a position with people',                  'delete from hrms_staffpos.staffpos where id=4', '23503'),
    ('a person with work records',              'delete from cmn_contractor.person where id =11', '23503'),
    ('a person responsible for requests',       'delete from cmn_contractor.person where id =24', '23503'),
    ('a customer with requests',                'delete from cmn_contractor.jur_person where id=2', '23503'),
    ('a role given to people',                  'delete from adm_role.roles where id=3', '23503'),
    ('an operation type in use',                'delete from mnf_operation.operation_type where id=5', '23503'),
    ('a tech process with work orders',         'delete from mnf_proc_tech.proc_tech where id=7', '23503'),
    ('an operation with work records',          'delete from mnf_operation.operation where id=13', '23503'),
    ('a request line in production',            'delete from  mnf_app.app_spec where id_ii=17 and id_ral=10 and id_app_doc=3', '23503'),
    ('a request with work records',             'delete from mnf_app.app_doc where id=3', '23503'),
    ('a request with a sub-request',            'delete from mnf_app.app_doc where id=1', '23503'),
    ('a receipt order that received lines',     'delete from stk_stocks.stock_in where id=3', '23503'),
    ('a purchase line taken into a receipt',    'delete from stk_purchase.purchase_doc where id=1', '23503'),
    ('a person in an unknown department',       'INSERT INTO cmn_contractor.person (s_caption, s_second_name, s_first_name, s_third_name, id_staffpos, id_department, id_role)VALUES(''А Б В'', ''А'', ''Б'', ''В'', 4, 99, 3)', '23503'),
    ('a person with an unknown position',       'INSERT INTO cmn_contractor.person (s_caption, s_second_name, s_first_name, s_third_name, id_staffpos, id_department, id_role)VALUES(''А Б В'', ''А'', ''Б'', ''В'', 99, 3, 3)', '23503'),
    ('a department under an unknown parent',    'insert into cmn_department.department(s_caption, s_description, id_parent, type, s_type)VALUES(''X'' ,'''', 99, -1,'''')', '23503'),
    ('a department as its own parent',          'UPDATE cmn_department.department SET s_caption=''X'', s_description='''', id_parent=5, type=''-1'', s_type='''' where id=5', '23514'),
    ('a store kind that does not exist',        'insert into cmn_department.department(s_caption, s_description, id_parent, type, s_type)VALUES(''X'' ,'''', 0, 3,''X'')', '23514'),
    ('an operation without result kind',        'INSERT INTO mnf_operation.operation(id_type, id_state, price, id_inventory_items, id_proc_tech, orderby)VALUES(5,-1 ,2, 17, 7, 5)', '23503'),
    ('an operation without type',               'INSERT INTO mnf_operation.operation(id_type, id_state, price, id_inventory_items, id_proc_tech, orderby)VALUES(0,0 ,2, 17, 7, 5)', '23503'),
    ('a request of an unknown customer',        'INSERT INTO mnf_app.app_doc(id_jur_person, id_person, d_mnf, d_out)VALUES(99, 23, ''20.12.2026'', ''25.12.2026'')', '23503'),
    ('a second stock row of store/item/colour', 'INSERT INTO stk_stocks.stock (id_stock, id_ii, count, price)VALUES(6, 1, 5, 96)', '23505'),
    ('stock in an unknown store',               'INSERT INTO stk_stocks.stock(id_stock, id_ii, count, price, reserve, gds_price, job_price, ral_price, id_ral) VALUES(-1, 3, 10, 78, 0, 0, 0, 0, 0)', '23503'),
    ('an issue line from an unknown store',     'INSERT INTO stk_stocks.spec_out(id_gds, id_stock_out, cnt_gds, price, d_datetime, accept, id_app_doc, id_app_spec,id_stock) VALUES(13, 0, 1, 46.5, now()::t_datetime, false, 3, 4, 99)', '23503'),
    ('a second ledger row',                     'INSERT INTO mnf_app.app_spec_ship(id_ii, id_app_doc, id_ral, cnt)VALUES(17, 3, 10, 5)', '23505'),
    ('a second piece-work time sheet row',      'insert into accounts_dep.h_tabel(smena, w_id, month, year, d1) values(1, 5, extract(month from current_date - interval ''1 month''), extract(year from current_date - interval ''1 month''), 8)', '23505'),
    ('a brigade member twice',                  'insert into accounts_dep.person_temp(id_smena, id_person) values(1,12); insert into accounts_dep.person_temp(id_smena, id_person) values(1,12)', '23505'),
    ('a brigade of an unknown work record',     'insert into accounts_dep.person_temp(id_smena, id_person) values(-5,12)', '23503'),
    ('a work record of shift 5',                'UPDATE accounts_dep.smena SET smena = 5 WHERE id = 1', '23514'),
    ('a closing state other than no/ok/ta',     'UPDATE accounts_dep.smena SET ok = ''xx'' WHERE id = 1', '23514'),
    ('a request line state 6',                  'UPDATE mnf_app.app_spec SET state=6 WHERE id=7', '23514'),
    ('a receipt mark 3',                        'UPDATE mnf_app.app_spec SET accept_stock=3, job_price=0 where id=5', '23514'),
    ('a purchase request state 3',              'UPDATE stk_purchase.purchase_doc SET state=3 WHERE id=3', '23514'),
    ('painted without paint consumption',       'UPDATE cmn_inventory_items.inventory_items SET marka=''Полка'', massa=1, id_nom=5, id_type=2, width=800, thick=0.8, ral=1::t_boolean, id_msm=4, ral_cons=0, massa_kg=3.1 where id=15', '23514'),
    ('an item of an unknown unit',              'insert into cmn_inventory_items.inventory_items(marka, id_nom, massa,id_type, width, thick, ral, id_msm, ral_cons,massa_kg)VALUES(''X'' , 0, 0, 0, 0, 0, 0::t_boolean, 99, 0, 0)', '23503'),
    ('a personnel number that is not a number', 'UPDATE cmn_contractor.person SET s_code = ''A-17'' WHERE id = 5', '23514'),
    ('a second ver row',                        'INSERT INTO ver(d, t, delim) VALUES (1, 1, ''.'')', '23505'),
    ('a decimal delimiter other than . or ,',   'UPDATE ver SET delim = '';''', '23514'),
    ('a decimal delimiter of two characters',   'UPDATE ver SET delim = '',.''', '23514'),
    ('an empty decimal delimiter',              'UPDATE ver SET delim = ''''', '23514'),
    ('no decimal delimiter',                    'UPDATE ver SET delim = NULL', '23502');

DO $$
DECLARE c record; v text;
BEGIN
    FOR c IN SELECT * FROM refusals LOOP
        v := pg_temp.refused(c.stmt);
        ASSERT v IS NOT DISTINCT FROM c.code, format('%s: expected %s, got %s', c.what, c.code, coalesce(v, 'success'));
    END LOOP;
END $$;

-- The source of a receipt order is a supplier for the raw-material store
-- and a producing department for the others; neither can go while used.
INSERT INTO cmn_contractor.jur_person(s_caption, s_full_caption, s_ogrn, s_inn)VALUES('Металлобаза','ООО «Металлобаза»' ,'1186658012345', '6658512345');
insert into cmn_department.department(s_caption, s_description, id_parent, type, s_type)VALUES('Участок лазерной резки' ,'', 2, -1,'');
SELECT max(id) AS jp FROM cmn_contractor.jur_person \gset
SELECT max(id) AS dep FROM cmn_department.department \gset
INSERT INTO stk_stocks.stock_in (date_in, id_accomp_doc, id_jur_pers, id_department)VALUES('10.12.2026', '15', :jp, 6);
INSERT INTO stk_stocks.stock_in (date_in, id_accomp_doc, id_jur_pers, id_department)VALUES('10.12.2026', 0, :dep, 8);
SELECT pg_temp.check(pg_temp.refused('delete from cmn_contractor.jur_person where id=' || :jp) = '23503', 'a supplier of receipt orders') \g /dev/null
SELECT pg_temp.check(pg_temp.refused('delete from cmn_department.department where id=' || :dep) = '23503', 'the source of finished goods') \g /dev/null
SELECT pg_temp.check(pg_temp.refused('INSERT INTO stk_stocks.stock_in (date_in, id_accomp_doc, id_jur_pers, id_department)VALUES(''10.12.2026'', ''15'', ' || :dep || ', 6)') = '23503',
                     'a department is no supplier') \g /dev/null
SELECT pg_temp.check(pg_temp.refused('INSERT INTO stk_stocks.stock_in (date_in, id_accomp_doc, id_jur_pers, id_department)VALUES(''10.12.2026'', 0, 999, 8)') = '23503',
                     'an unknown producing department') \g /dev/null

-- Allowed: 0 for "none" in the columns that use it, and deleting a kind
-- whose items keep their kind number (the item lists join kinds outward).
insert into cmn_department.department(s_caption, s_description, id_parent, type, s_type)VALUES('Участок монтажа' ,'', 0, -1,'');
insert into hrms_staffpos.staffpos(s_caption, s_description, id_department)VALUES('Стажёр' ,'', 0);
insert into cmn_inventory_items.nomenclature(s_caption, id_department)VALUES('Прочее' ,0);
INSERT INTO stk_purchase.purchase_doc( id_jur_person, id_person, d_in)VALUES(0, 25, '20.12.2026');
delete from cmn_inventory_items.nomenclature where id=6;
DO $$ BEGIN ASSERT (SELECT id_nom FROM cmn_inventory_items.inventory_items WHERE id = 17) = 6, 'items keep their kind'; END $$;

-- Cascades.
-- A tech process takes its operations with it.
insert into mnf_proc_tech.proc_tech(s_caption, id_inventory_items, id_gds)VALUES('Проба' ,19 ,12);
SELECT pg_sequence_last_value('mnf_proc_tech.proc_tech_id_seq') as tp \gset
INSERT INTO mnf_operation.operation(id_type, id_state, price, id_inventory_items, id_proc_tech, orderby)VALUES(5,0 ,1, 19, :tp, 1);
INSERT INTO mnf_operation.operation(id_type, id_state, price, id_inventory_items, id_proc_tech, orderby)VALUES(8,0 ,1, 19, :tp, 2);
delete from mnf_proc_tech.proc_tech where id=:tp;
SELECT pg_temp.check(NOT EXISTS (SELECT 1 FROM mnf_operation.operation WHERE id_proc_tech = :tp), 'operations go with their tech process') \g /dev/null

-- A request takes its lines and their ledger rows with it.
delete from mnf_app.app_doc where id=4;
DO $$
BEGIN
    ASSERT NOT EXISTS (SELECT 1 FROM mnf_app.app_spec WHERE id_app_doc = 4), 'lines go with their request';
    ASSERT NOT EXISTS (SELECT 1 FROM mnf_app.app_spec_ship WHERE id_app_doc = 4), 'ledger rows go with their request';
END $$;

-- Deleting the lines of a product and colour takes its ledger row; adding
-- them again makes exactly one ledger row, as the shipping queries expect.
INSERT INTO mnf_app.app_doc(id_jur_person, id_person, d_mnf, d_out)VALUES(5, 24, '20.12.2026', '25.12.2026');
SELECT max(id) AS doc FROM mnf_app.app_doc \gset
INSERT INTO mnf_app.app_spec(id_ii, cnt, id_app_doc, id_ral, id_gds, price, cost_price, master_id)VALUES(16, 12, :doc, 7,12, 399, 268.1000,0);
INSERT INTO mnf_app.app_spec_ship(id_ii, id_app_doc, id_ral, cnt)VALUES(16, :doc, 7, 12);
delete from  mnf_app.app_spec where id_ii=16 and id_ral=7 and id_app_doc=:doc;
INSERT INTO mnf_app.app_spec(id_ii, cnt, id_app_doc, id_ral, id_gds, price, cost_price, master_id)VALUES(16, 20, :doc, 7,12, 399, 268.1000,0);
INSERT INTO mnf_app.app_spec_ship(id_ii, id_app_doc, id_ral, cnt)VALUES(16, :doc, 7, 20);
SELECT pg_temp.check((SELECT array_agg(cnt) FROM mnf_app.app_spec_ship WHERE id_app_doc = :doc) = '{20}', 'one ledger row, the new quantity') \g /dev/null

-- A receipt order takes its lines; a purchase line taken into it and not
-- yet accepted is offered for receipt again, as when the line alone is deleted.
INSERT INTO stk_stocks.stock_in (date_in, id_accomp_doc, id_jur_pers, id_department)VALUES('10.12.2026', '7781', 7, 6);
SELECT max(id) AS si FROM stk_stocks.stock_in \gset
INSERT INTO stk_stocks.spec_in(id_gds, id_stock_in, id_msm, cnt_gds, price, id_purchase_spec) VALUES(8, :si, 1, 60, 615.0000, 2);
UPDATE stk_purchase.purchase_spec SET state=2 WHERE id=2;
INSERT INTO stk_stocks.spec_in(id_gds, id_stock_in, id_msm, cnt_gds, price) VALUES(5, :si, 1, 25.5, 212.4);
delete from stk_stocks.stock_in where id=:si;
SELECT pg_temp.check(NOT EXISTS (SELECT 1 FROM stk_stocks.spec_in WHERE id_stock_in = :si), 'lines go with their order') \g /dev/null
SELECT pg_temp.check((SELECT state FROM stk_purchase.purchase_spec WHERE id = 2) = 1, 'the purchase line is offered again') \g /dev/null

-- A purchase request takes its lines.
delete from stk_purchase.purchase_doc where id=3;
SELECT pg_temp.check(NOT EXISTS (SELECT 1 FROM stk_purchase.purchase_spec WHERE id_purchase_doc = 3), 'purchase lines go with their request') \g /dev/null

-- Defaults the client's inserts rely on.
INSERT INTO stk_stocks.stock (id_stock, id_ii, count, price)VALUES(7, 5, 12, 210);
INSERT INTO stk_stocks.stock_in (date_in, id_accomp_doc, id_jur_pers, id_department)VALUES('10.12.2026', '1', 6, 6);
SELECT max(id) AS si FROM stk_stocks.stock_in \gset
INSERT INTO stk_stocks.spec_in(id_gds, id_stock_in, id_msm, cnt_gds, price) VALUES(5, :si, 1, 25.5, 212.4);
INSERT INTO stk_stocks.spec_out(id_gds, id_stock_out, cnt_gds, price, id_app_spec, id_app_doc, id_stock, id_ral)VALUES(19, 1, 5, 330.0000, 0, 3, 8, 0);
INSERT INTO cmn_contractor.person (s_caption, s_second_name, s_first_name, s_third_name, id_staffpos, id_department, id_role)VALUES('Смирнов Пётр Ильич', 'Смирнов', 'Пётр', 'Ильич', 9, 5, 3);
insert into accounts_dep.h_tabel(smena, w_id, month, year, d7) values(3, 5, 2, 2031, 8);
INSERT INTO stk_purchase.purchase_spec(id_gds, cnt, id_purchase_doc, gds_price, cnt_need)VALUES(3, 120, 2, 79.5, 120);
insert into cmn_inventory_items.inventory_items(marka, id_nom, massa,id_type, width, thick, ral, id_msm, ral_cons,massa_kg)VALUES('Проба' , 0, 0, 0, 0, 0, 0::t_boolean, 1, 0, 0);
DO $$
BEGIN
    ASSERT (SELECT (id_ral, reserve, gds_price, job_price, ral_price) = (0, 0, 0, 0, 0) FROM stk_stocks.stock WHERE id_stock = 7 AND id_ii = 5),
           'a raw-material stock row: colour 0, no reserve, zero part costs (a transfer copies them as text)';
    ASSERT (SELECT accept = false AND d_datetime = current_date FROM stk_stocks.spec_in ORDER BY id DESC LIMIT 1), 'a receipt line is not accepted';
    ASSERT (SELECT d_datetime = current_date FROM stk_stocks.stock_in ORDER BY id DESC LIMIT 1);
    ASSERT (SELECT accept = false AND so_state = 0 AND d_datetime IS NOT NULL FROM stk_stocks.spec_out ORDER BY id DESC LIMIT 1), 'a shipment line';
    ASSERT (SELECT s_code = id::text AND b_employee FROM cmn_contractor.person ORDER BY id DESC LIMIT 1),
           'a new person is an employee whose personnel number is his id';
    ASSERT (SELECT (i_type, i_night, d6, d8) IS NOT DISTINCT FROM (0, 0, NULL::int, NULL::int) FROM accounts_dep.h_tabel WHERE w_id = 5 AND year = 2031),
           'a time sheet row: piece work, day, other days empty';
    ASSERT (SELECT (id_item, state, accept) = (3, 0, false) FROM stk_purchase.purchase_spec ORDER BY id DESC LIMIT 1), 'a purchase line';
    ASSERT (SELECT (cost_price, ral) = (0, false) FROM cmn_inventory_items.inventory_items ORDER BY id DESC LIMIT 1), 'an item';
    ASSERT (SELECT (state, id_app_doc, id_app_spec) = (0, 0, 0) AND d_date IS NOT NULL FROM mnf_app.app_doc ORDER BY id DESC LIMIT 1), 'a request';
    ASSERT (SELECT (state, done, accept, accept_stock, job_price, gds_price) = (0, 0, false, 0, 0, 0) FROM mnf_app.app_spec ORDER BY id DESC LIMIT 1), 'a request line';
    ASSERT (SELECT shipped = 0 FROM mnf_app.app_spec_ship ORDER BY id DESC LIMIT 1), 'a ledger row';
    ASSERT (SELECT (state, is_ai, id_jur_person) = (0, 0, 0) FROM stk_purchase.purchase_doc ORDER BY id DESC LIMIT 1), 'a purchase request';
END $$;
INSERT INTO adm_role.roles(s_name, s_caption, d_begin, b_active)VALUES('mounter', 'Монтажник', now()::t_date, 1::t_boolean);
SELECT pg_temp.check((SELECT b_active FROM adm_role.roles ORDER BY id DESC LIMIT 1), '1::t_boolean is true') \g /dev/null

-- The own-parent refusal speaks Russian.
DO $$
BEGIN
    UPDATE cmn_department.department SET id_parent = id WHERE id = (SELECT min(id) FROM cmn_department.department);
    RAISE EXCEPTION 'a department was accepted as its own parent';
EXCEPTION WHEN check_violation THEN
    ASSERT SQLERRM = 'Подразделение не может быть подчинено самому себе', SQLERRM;
END $$;
