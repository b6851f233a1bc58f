-- template: qor_demo
-- The demo plant shows something in every list a newcomer opens (lists of
-- the previous month where the window opens on it by default).
\set ON_ERROR_STOP 1

CREATE TEMP TABLE lists(what text, query text, at_least int);
INSERT INTO lists VALUES
    ('personnel',                 'select * from cmn_contractor.person where b_employee', 20),
    ('departments',               'select * from cmn_department.department', 8),
    ('stores of each kind',       'select distinct type from cmn_department.department where type >= 0', 3),
    ('positions',                 'select * from hrms_staffpos.staffpos', 10),
    ('roles',                     'select * from adm_role.roles', 5),
    ('customers and suppliers',   'select * from cmn_contractor.jur_person where s_ogrn ~ ''^\d{13}$'' and s_inn ~ ''^\d{10}$''', 6),
    ('nomenclature kinds',        'select * from cmn_inventory_items.nomenclature', 5),
    ('raw materials',             'select * from cmn_inventory_items.inventory_items where id_type = 0', 3),
    ('blanks',                    'select * from cmn_inventory_items.inventory_items where id_type = 1', 3),
    ('paints (RAL)',              'select * from cmn_inventory_items.inventory_items where id_type = 3 and id <> 0 and marka like ''%RAL%''', 3),
    ('painted products',          'select * from cmn_inventory_items.inventory_items where id_type = 2 and ral and ral_cons > 0 and massa_kg > 0', 3),
    ('routings of 3-5 operations','select id_proc_tech from mnf_operation.operation group by 1 having count(*) between 3 and 5', 5),
    ('painting operations',       'select * from mnf_operation.operation o join mnf_operation.operation_type t on t.id = o.id_type where t.s_caption = ''Покраска''', 3),
    ('raw-material store',        'select * from stk_stocks.stock s join cmn_department.department d on d.id = s.id_stock where d.type in (1, 2) and (count > 0 or reserve > 0)', 8),
    ('finished-goods store',      'select * from stk_stocks.stock s join cmn_department.department d on d.id = s.id_stock where d.type in (0, 1) and (count > 0 or reserve > 0)', 4),
    ('receipt orders',            'select * from stk_stocks.stock_in', 2),
    ('requests',                  'select * from mnf_app.app_doc where id_app_doc = 0', 3),
    ('current production',        'select * from mnf_app.v_app_spec where cnt_done > 0 and (state = 0 or (state = 1 and accept = false))', 1),
    ('material demand',           'select 1 from mnf_app.app_spec as2, cmn_inventory_items.inventory_items ii2 where ii2.id = as2.id_gds and ii2.id_type = 0 and as2.accept = false', 1),
    ('issue lines',               'select * from stk_stocks.spec_out where id_stock_out = 0', 4),
    ('lines to receive as finished goods', 'select * from mnf_app.app_spec where state > 2 and done > 0 and accept_stock <> 2', 1),
    ('lines ready to ship',       'select * from mnf_app.app_spec a join mnf_app.app_spec_ship s on (s.id_app_doc, s.id_ii, s.id_ral) = (a.id_app_doc, a.id_ii, a.id_ral) where a.state in (3, 4) and a.accept_stock = 2 and a.done > s.shipped', 1),
    ('shipments',                 'select * from stk_stocks.stock_out', 1),
    ('a shipment being prepared', 'select * from stk_stocks.stock_out so join stk_stocks.spec_out l on l.id_stock_out = so.id where so.state = 0 and l.so_state = 0', 1),
    ('purchase requests',         'select * from stk_purchase.purchase_doc', 3),
    ('purchase lines to receive', 'select * from stk_purchase.purchase_spec where state = 1', 1),
    ('movement log',              'select * from stk_stocks.stk_move', 20),
    ('journal today',             'select * from accounts_dep.smena where data = current_date', 1),
    ('work records last month',   'select * from accounts_dep.smena where data >= date_trunc(''month'', current_date) - interval ''1 month'' and data < date_trunc(''month'', current_date)', 50),
    ('time sheets last month, every shift of the window', 'select distinct smena from accounts_dep.h_tabel where i_type = 0 and smena in (1, 2) and (year, month) = (extract(year from current_date - interval ''1 month''), extract(month from current_date - interval ''1 month''))', 2),
    ('overtime',                  'select * from accounts_dep.smena where smena = 4', 1),
    ('extra-pay sheets',          'select * from accounts_dep.h_tabel where i_type in (7777, 7778)', 3),
    ('extra-pay records',         'select * from accounts_dep.fatigue', 3);

DO $$
DECLARE c record; n int;
BEGIN
    FOR c IN SELECT * FROM lists LOOP
        EXECUTE format('SELECT count(*) FROM (%s) q', c.query) INTO n;
        ASSERT n >= c.at_least, format('%s: %s rows, expected at least %s', c.what, n, c.at_least);
    END LOOP;
    -- every person's personnel number is his id (time sheets and pay sheets agree)
    ASSERT NOT EXISTS (SELECT 1 FROM cmn_contractor.person WHERE s_code IS DISTINCT FROM id::text);
    -- the demo logins exist and can log in
    ASSERT (SELECT count(*) FROM pg_roles WHERE rolname IN ('sys', 'master', 'kontroler1', 'econom') AND rolcanlogin) = 4;
END $$;
