-- template: qor_demo
-- truncate_tables and the database reset by an administrator.
\set ON_ERROR_STOP 1
\ir lib.psql

CREATE FUNCTION pg_temp.n(p_table text) RETURNS int LANGUAGE plpgsql AS $$
DECLARE v int; BEGIN EXECUTE 'SELECT count(*) FROM ' || p_table INTO v; RETURN v; END $$;

CREATE TEMP TABLE counts AS
SELECT t, pg_temp.n(t) AS n
  FROM unnest(ARRAY['mnf_app.app_doc', 'mnf_app.app_spec', 'mnf_app.app_spec_ship', 'stk_stocks.stock',
                    'stk_stocks.stk_move', 'stk_purchase.purchase_doc', 'accounts_dep.smena', 'accounts_dep.h_tabel',
                    'accounts_dep.fatigue', 'mnf_proc_tech.tp_operation', 'mnf_proc_tech.proc_tech',
                    'mnf_operation.operation', 'cmn_contractor.person', 'cmn_inventory_items.inventory_items',
                    'cmn_department.department', 'public.ver']) AS t;

-- One schema: all its tables empty, every other table as it was.
SELECT truncate_tables('mnf_app');
DO $$
DECLARE c record;
BEGIN
    FOR c IN SELECT * FROM counts LOOP
        IF c.t LIKE 'mnf_app.%' THEN
            ASSERT pg_temp.n(c.t) = 0, c.t || ' emptied';
        ELSE
            ASSERT pg_temp.n(c.t) = c.n, c.t || ' kept';
        END IF;
    END LOOP;
    ASSERT (SELECT count(*) FROM mnf_app.v_app_spec) = 0 AND (SELECT count(*) FROM mnf_doc.doc) = 0, 'views follow';
END $$;

-- Refused: schemas that must never be emptied this way, unknown ones.
DO $$
BEGIN
    ASSERT pg_temp.refused('SELECT truncate_tables(''public'')') = 'P0001', 'public holds ver';
    ASSERT pg_temp.refused('SELECT truncate_tables(''pg_catalog'')') = 'P0001';
    ASSERT pg_temp.refused('SELECT truncate_tables(''information_schema'')') = 'P0001';
    ASSERT pg_temp.refused('SELECT truncate_tables(''no_such_schema'')') = 'P0001';
    ASSERT pg_temp.refused('SELECT truncate_tables(NULL)') = 'P0001';
    ASSERT pg_temp.refused('SELECT truncate_tables(''stk_stocks; drop table public.ver'')') = 'P0001', 'a name, not SQL';
    ASSERT (SELECT count(*) FROM public.ver) = 1;
END $$;

-- The database reset as the client sends it, by an administrator.
\c -reuse-previous=on "user=master password=master"
\ir lib.psql
SELECT truncate_tables('mnf_app');
truncate table mnf_proc_tech.tp_operation;truncate table accounts_dep.smena;truncate table accounts_dep.h_tabel;truncate table accounts_dep.person_temp;SELECT truncate_tables('stk_stocks');SELECT truncate_tables('stk_purchase');update cmn_inventory_items.inventory_items set cost_price =0;
DO $$
BEGIN
    ASSERT (SELECT count(*) FROM stk_stocks.stock) + (SELECT count(*) FROM stk_stocks.stk_move)
         + (SELECT count(*) FROM stk_purchase.purchase_spec) + (SELECT count(*) FROM accounts_dep.smena)
         + (SELECT count(*) FROM accounts_dep.h_tabel) + (SELECT count(*) FROM mnf_proc_tech.tp_operation) = 0,
           'transactions emptied';
    ASSERT (SELECT count(*) FROM cmn_contractor.person) = 26 AND (SELECT count(*) FROM mnf_operation.operation) = 30
       AND (SELECT count(*) FROM mnf_proc_tech.proc_tech) = 9 AND (SELECT count(*) FROM cmn_department.department) = 11
       AND (SELECT count(*) FROM accounts_dep.fatigue) = 5, 'reference data and extra pay kept';
    ASSERT NOT EXISTS (SELECT 1 FROM cmn_inventory_items.inventory_items WHERE cost_price <> 0), 'cost prices zeroed';
    ASSERT (SELECT delim FROM public.ver) = '.', 'ver kept';
END $$;
-- After the reset the plant works again from the first receipt.
INSERT INTO stk_stocks.stock (id_stock, id_ii, count, price)VALUES(6, 1, 100, 96);
INSERT INTO mnf_app.app_doc(id_jur_person, id_person, d_mnf, d_out)VALUES(1, 23, '20.12.2026', '25.12.2026');

-- What the logins may not do, with or without the function.
DO $$
BEGIN
    ASSERT pg_temp.refused('truncate table cmn_contractor.person') = '42501', 'reference data cannot be truncated';
    ASSERT pg_temp.refused('SELECT truncate_tables(''cmn_inventory_items'')') = '42501', 'nor through the function';
END $$;
