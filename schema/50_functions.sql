-- Server functions the client calls, and the triggers that keep derived data
-- in step.

------------------------------------------------------------------------------
-- truncate_tables(schema): empties every table of that schema, in one
-- TRUNCATE so that foreign keys inside the schema do not stand in the way.
-- Tables of other schemas are not touched. The database reset calls it for
-- mnf_app, stk_stocks and stk_purchase. It runs with the caller's rights, so
-- the caller needs TRUNCATE on the tables (80_rights.sql grants it for those
-- schemas only). System schemas and public (which holds ver) are refused.
------------------------------------------------------------------------------
CREATE FUNCTION public.truncate_tables(p_schema text) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    v_tables text;
BEGIN
    IF p_schema IS NULL OR NOT EXISTS (SELECT 1 FROM pg_catalog.pg_namespace WHERE nspname = p_schema) THEN
        RAISE EXCEPTION 'Схема «%» не найдена', p_schema;
    END IF;
    IF p_schema IN ('public', 'information_schema') OR p_schema LIKE 'pg\_%' THEN
        RAISE EXCEPTION 'Схему «%» очищать нельзя', p_schema;
    END IF;
    SELECT string_agg(format('%I.%I', n.nspname, c.relname), ', ' ORDER BY c.relname)
      INTO v_tables
      FROM pg_catalog.pg_class c
      JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace
     WHERE n.nspname = p_schema
       AND c.relkind IN ('r', 'p')
       AND NOT c.relispartition;
    IF v_tables IS NOT NULL THEN
        EXECUTE 'TRUNCATE TABLE ' || v_tables;
    END IF;
END $$;

------------------------------------------------------------------------------
-- accounts_dep.divide_between_person(record): divides a saved work record
-- between its worker and the brigade members listed for it in
-- accounts_dep.person_temp.
--  * The people are the worker first, then the members in the order they
--    were added; a member listed twice, or the worker listed as a member,
--    counts once.
--  * The quantity is split into equal shares in units of its last decimal
--    digit (whole pieces for a whole quantity: 10 among 3 gives 4, 3, 3);
--    the units left over go one each to the first people. Defects are split
--    the same way in whole pieces. The shares add up exactly to the
--    record's quantity and defects.
--  * The record keeps the worker's share; every member gets a new work record
--    with his share and all other values of the record (operation, price,
--    date, shift, hours, request line, closing state, entry time ...).
--  * Each member's time-sheet cell for that day (piece-work row of that
--    shift kind, month and year) is set to the member's hours of that day and
--    shift kind, as the entry window does for the worker; the row is created
--    when missing. The worker's hours do not change, nor does his cell.
--  * The record's member rows are removed.
-- A record without members is left as it is.
------------------------------------------------------------------------------
CREATE FUNCTION accounts_dep.divide_between_person(p_smena integer) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    r         accounts_dep.smena%ROWTYPE;
    v_members integer[];
    v_people  integer[];
    v_n       integer;
    v_scale   integer;
    v_units   numeric;
    v_base    numeric;
    v_rest    numeric;
    v_brak_b  integer;
    v_brak_r  integer;
    v_kol     numeric;
    v_brak    integer;
    v_day     text;
    i         integer;
BEGIN
    -- The request line before the record, in the order the finished-goods receipt takes them (the
    -- line, then its records): a division while the line is received waits for the receipt
    -- instead of deadlocking with it, and then copies the record as the receipt closed it.
    PERFORM 1 FROM mnf_app.app_spec a JOIN accounts_dep.smena s ON s.id_doc_item = a.id
     WHERE s.id = p_smena FOR KEY SHARE OF a;
    SELECT * INTO r FROM accounts_dep.smena WHERE id = p_smena FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Запись о работе № % не найдена', p_smena;
    END IF;

    SELECT array_agg(id_person ORDER BY first_id)
      INTO v_members
      FROM (SELECT id_person, min(id) AS first_id
              FROM accounts_dep.person_temp
             WHERE id_smena = p_smena AND id_person <> r.w_id
             GROUP BY id_person) m;

    DELETE FROM accounts_dep.person_temp WHERE id_smena = p_smena;
    IF v_members IS NULL THEN
        RETURN;
    END IF;

    -- A member's time-sheet cell holds the sum of his records of the day; the work-record window
    -- holds the person while it saves and sums, and so does the division, so that neither
    -- overwrites the other's hours.
    PERFORM 1 FROM cmn_contractor.person WHERE id = ANY (v_members) ORDER BY id FOR NO KEY UPDATE;

    v_people := r.w_id || v_members;
    v_n := cardinality(v_people);

    -- quantity in units of its last significant decimal digit
    v_scale := scale(trim_scale(r.kol_vo));
    v_units := r.kol_vo * power(10::numeric, v_scale);
    v_base  := trunc(v_units / v_n);
    v_rest  := v_units - v_base * v_n;            -- same sign as the quantity
    v_brak_b := trunc(r.brak::numeric / v_n);
    v_brak_r := r.brak - v_brak_b * v_n;

    v_day := 'd' || extract(day FROM r.data)::integer;

    FOR i IN 1 .. v_n LOOP
        v_kol := (v_base + CASE WHEN i <= abs(v_rest) THEN sign(v_rest) ELSE 0 END)
                 / power(10::numeric, v_scale);
        v_brak := v_brak_b + CASE WHEN i <= abs(v_brak_r) THEN sign(v_brak_r)::integer ELSE 0 END;
        IF i = 1 THEN
            UPDATE accounts_dep.smena SET kol_vo = v_kol, brak = v_brak WHERE id = p_smena;
        ELSE
            INSERT INTO accounts_dep.smena(w_id, i_id, o_id, cena, kol_vo, brak, data, smena, color, time,
                                           vvod, ok, prize, id_doc, id_doc_item, f_gds_qty_use, id_gds_use, id_cons_use)
            VALUES (v_people[i], r.i_id, r.o_id, r.cena, v_kol, v_brak, r.data, r.smena, r.color, r.time,
                    r.vvod, r.ok, r.prize, r.id_doc, r.id_doc_item, r.f_gds_qty_use, r.id_gds_use, r.id_cons_use);

            EXECUTE format(
                'INSERT INTO accounts_dep.h_tabel AS h (w_id, smena, month, year, %1$I)
                 SELECT $1, $2, $3, $4, coalesce(sum(s.time), 0)
                   FROM accounts_dep.smena s
                  WHERE s.w_id = $1 AND s.smena = $2 AND s.data = $5
                 ON CONFLICT (w_id, smena, month, year) WHERE i_type = 0
                 DO UPDATE SET %1$I = EXCLUDED.%1$I', v_day)
            USING v_people[i], r.smena, extract(month FROM r.data)::integer,
                  extract(year FROM r.data)::integer, r.data;
        END IF;
    END LOOP;
END $$;

------------------------------------------------------------------------------
-- mnf_app.ins_app_spec(item, quantity, request, paint, material, price,
--                      cost price [, mode]): adds a line to request `request`
-- with these values, in state 0, and returns its id.
--  * mode 0 (left out): the issue window splits off the part of a line it
--    releases; the quantity is in pieces of the product.
--  * mode 1: the line is made for work recorded beyond what a line still
--    needed (the excess issue). The quantity is then the material need of
--    the excess (the product's material consumption rounded to 4 decimals,
--    as the client computes it, times the pieces); the function turns it
--    back into pieces, and gives the new line one work order per operation
--    of every routing of the product, as the launch does, so that the
--    shop-floor counters move on it. Operations that the line being exceeded
--    (the request's line of this product and colour in production) has
--    already finished are finished on the new line too, so both lines go on
--    from the same operation.
-- A quantity that is not above 0 is refused.
------------------------------------------------------------------------------
CREATE FUNCTION mnf_app.ins_app_spec(p_id_ii numeric, p_cnt numeric, p_id_app_doc numeric,
                                     p_id_ral numeric, p_id_gds numeric, p_price numeric,
                                     p_cost_price numeric, p_mode integer DEFAULT 0)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_cnt    numeric := p_cnt;
    v_massa  numeric;
    v_id     integer;
    v_parent integer;
BEGIN
    IF p_mode NOT IN (0, 1) THEN
        RAISE EXCEPTION 'ins_app_spec: неизвестный режим %', p_mode;
    END IF;
    IF p_cnt IS NULL OR p_cnt <= 0 THEN
        RAISE EXCEPTION 'Количество новой строки заявки должно быть больше 0 (указано %)', p_cnt;
    END IF;
    IF p_mode = 1 THEN
        SELECT round(massa, 4) INTO v_massa
          FROM cmn_inventory_items.inventory_items WHERE id = p_id_ii;
        IF v_massa IS NULL OR v_massa <= 0 THEN
            RAISE EXCEPTION 'У изделия % не задан расход МТР: потребность нельзя пересчитать в штуки', p_id_ii;
        END IF;
        v_cnt := trim_scale(round(p_cnt / v_massa, 6));
    END IF;

    INSERT INTO mnf_app.app_spec(id_app_doc, id_ii, cnt, id_ral, id_gds, price, cost_price)
    VALUES (p_id_app_doc, p_id_ii, v_cnt, p_id_ral, p_id_gds, p_price, p_cost_price)
    RETURNING id INTO v_id;

    IF p_mode = 1 THEN
        SELECT id INTO v_parent
          FROM mnf_app.app_spec
         WHERE id_app_doc = p_id_app_doc AND id_ii = p_id_ii AND id_ral = p_id_ral
           AND state = 2 AND id <> v_id
         ORDER BY id DESC
         LIMIT 1;

        INSERT INTO mnf_proc_tech.tp_operation(app_spec_id, tp_id, operation_id, done, cnt, orderby)
        SELECT v_id, pt.id, o.id,
               CASE WHEN EXISTS (SELECT 1 FROM mnf_proc_tech.tp_operation w
                                  WHERE w.app_spec_id = v_parent AND w.tp_id = pt.id
                                    AND w.operation_id = o.id AND w.done >= w.cnt)
                    THEN round(v_cnt) ELSE 0 END,
               round(v_cnt), o.orderby
          FROM mnf_proc_tech.proc_tech pt
          JOIN mnf_operation.operation o ON o.id_proc_tech = pt.id
          JOIN mnf_operation.operation_type ot ON ot.id = o.id_type
         WHERE pt.id_inventory_items = p_id_ii
         ORDER BY pt.id, o.orderby, o.id;
    END IF;
    RETURN v_id;
END $$;

------------------------------------------------------------------------------
-- stk_purchase.ins_purch_doc(person, delivery date): a new purchase request
-- of that person for that delivery date, in state 0, without a supplier yet
-- (0), marked is_ai 1 as made for the material reserve; returns its id.
-- The date comes as the client's date text DD.MM.YYYY (ISO text is accepted
-- too); an empty text leaves the date open.
------------------------------------------------------------------------------
CREATE FUNCTION stk_purchase.ins_purch_doc(p_id_person numeric, p_d_in text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_text text := btrim(p_d_in);
    v_part text[];
    v_date date;
    v_id   integer;
BEGIN
    IF v_text IS NULL OR v_text = '' THEN
        v_date := NULL;
    ELSE
        v_part := regexp_match(v_text, '^(\d{1,2})\.(\d{1,2})\.(\d{4})$');
        IF v_part IS NOT NULL THEN
            v_date := make_date(v_part[3]::integer, v_part[2]::integer, v_part[1]::integer);
        ELSE
            v_date := v_text::date;
        END IF;
    END IF;
    INSERT INTO stk_purchase.purchase_doc(id_person, d_in, is_ai, state, id_jur_person)
    VALUES (p_id_person, v_date, 1, 0, 0)
    RETURNING id INTO v_id;
    RETURN v_id;
END $$;

------------------------------------------------------------------------------
-- Personnel number: the personnel window does not write s_code, and the time
-- sheets and reports find a worker's name by s_code = worker id, so a person
-- added without one gets his id.
------------------------------------------------------------------------------
CREATE FUNCTION cmn_contractor.person_fill_code() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF NEW.s_code IS NULL OR btrim(NEW.s_code) = '' THEN
        NEW.s_code := NEW.id::text;
    END IF;
    RETURN NEW;
END $$;
CREATE TRIGGER person_fill_code BEFORE INSERT ON cmn_contractor.person
    FOR EACH ROW EXECUTE FUNCTION cmn_contractor.person_fill_code();

------------------------------------------------------------------------------
-- Item 0 stands for "no item" on every request line and stock row of an
-- unpainted product; it must stay.
------------------------------------------------------------------------------
CREATE FUNCTION cmn_inventory_items.keep_item_zero() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    RAISE EXCEPTION 'Удаление невозможно: ТМЦ с id 0 означает «без покраски» и нужна программе';
END $$;
CREATE TRIGGER keep_item_zero BEFORE DELETE ON cmn_inventory_items.inventory_items
    FOR EACH ROW WHEN (OLD.id = 0) EXECUTE FUNCTION cmn_inventory_items.keep_item_zero();

------------------------------------------------------------------------------
-- Movement log: every change of stk_stocks.stock.count appends a row with
-- the store, the item, the signed change (> 0 incoming), the balance of the
-- item in that store after the change (all colour rows together, as the log
-- has no colour), the login and the time. A new row counts as a change from
-- 0, a deleted one as a change to 0. Runs as the table owner so that logins
-- can read the log but not write it.
------------------------------------------------------------------------------
CREATE FUNCTION stk_stocks.log_stock_move() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    v_stock numeric[] := '{}';
    v_ii    numeric[] := '{}';
    v_cnt   numeric[] := '{}';
    i       integer;
BEGIN
    IF (TG_TABLE_SCHEMA, TG_TABLE_NAME) IS DISTINCT FROM ('stk_stocks'::name, 'stock'::name) THEN
        PERFORM public.refuse_foreign_table('log_stock_move', TG_TABLE_SCHEMA, TG_TABLE_NAME);
    END IF;
    IF TG_OP = 'UPDATE' AND (OLD.id_stock, OLD.id_ii) IS NOT DISTINCT FROM (NEW.id_stock, NEW.id_ii) THEN
        v_stock := ARRAY[NEW.id_stock]; v_ii := ARRAY[NEW.id_ii]; v_cnt := ARRAY[NEW.count - OLD.count];
    ELSE
        IF TG_OP IN ('UPDATE', 'DELETE') THEN
            v_stock := ARRAY[OLD.id_stock]; v_ii := ARRAY[OLD.id_ii]; v_cnt := ARRAY[-OLD.count];
        END IF;
        IF TG_OP IN ('UPDATE', 'INSERT') THEN
            v_stock := v_stock || NEW.id_stock::numeric; v_ii := v_ii || NEW.id_ii::numeric;
            v_cnt := v_cnt || NEW.count::numeric;
        END IF;
    END IF;
    FOR i IN 1 .. coalesce(cardinality(v_cnt), 0) LOOP
        CONTINUE WHEN v_cnt[i] = 0;
        -- Two workstations changing two colour rows of one item in one store at once would each
        -- count the balance without the other's change: the log rows of an item in a store are
        -- written one transaction after the other, and the balance read once the one before has
        -- committed.
        PERFORM pg_advisory_xact_lock(v_stock[i]::integer, v_ii[i]::integer);
        INSERT INTO stk_stocks.stk_move(id_stock, id_ii, d_date, s_user, cnt, all_cnt)
        SELECT v_stock[i], v_ii[i], clock_timestamp(), session_user, v_cnt[i], coalesce(sum(s.count), 0)
          FROM stk_stocks.stock s
         WHERE s.id_stock = v_stock[i] AND s.id_ii = v_ii[i];
    END LOOP;
    RETURN NULL;
END $$;
CREATE TRIGGER log_stock_move AFTER INSERT OR DELETE OR UPDATE OF count, id_stock, id_ii ON stk_stocks.stock
    FOR EACH ROW EXECUTE FUNCTION stk_stocks.log_stock_move();

------------------------------------------------------------------------------
-- Shipping ledger: the shipping queries expect exactly one ledger row per
-- request, product and colour. The lines window deletes lines but not their
-- ledger row, so adding the same product and colour again would make a
-- second one; the row therefore goes with the last line of its request,
-- product and colour, and with its request. No login deletes ledger rows
-- itself, so the two triggers run with their owner's rights.
------------------------------------------------------------------------------
CREATE FUNCTION mnf_app.drop_ledger_of_line() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF (TG_TABLE_SCHEMA, TG_TABLE_NAME) IS DISTINCT FROM ('mnf_app'::name, 'app_spec'::name) THEN
        PERFORM public.refuse_foreign_table('drop_ledger_of_line', TG_TABLE_SCHEMA, TG_TABLE_NAME);
    END IF;
    IF NOT EXISTS (SELECT 1 FROM mnf_app.app_spec
                    WHERE id_app_doc = OLD.id_app_doc AND id_ii = OLD.id_ii AND id_ral = OLD.id_ral) THEN
        DELETE FROM mnf_app.app_spec_ship
         WHERE id_app_doc = OLD.id_app_doc AND id_ii = OLD.id_ii AND id_ral = OLD.id_ral;
    END IF;
    RETURN NULL;
END $$;
CREATE TRIGGER drop_ledger_of_line AFTER DELETE ON mnf_app.app_spec
    FOR EACH ROW EXECUTE FUNCTION mnf_app.drop_ledger_of_line();

CREATE FUNCTION mnf_app.drop_ledger_of_doc() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF (TG_TABLE_SCHEMA, TG_TABLE_NAME) IS DISTINCT FROM ('mnf_app'::name, 'app_doc'::name) THEN
        PERFORM public.refuse_foreign_table('drop_ledger_of_doc', TG_TABLE_SCHEMA, TG_TABLE_NAME);
    END IF;
    DELETE FROM mnf_app.app_spec_ship WHERE id_app_doc = OLD.id;
    RETURN NULL;
END $$;
CREATE TRIGGER drop_ledger_of_doc AFTER DELETE ON mnf_app.app_doc
    FOR EACH ROW EXECUTE FUNCTION mnf_app.drop_ledger_of_doc();

------------------------------------------------------------------------------
-- A receipt line taken from a purchase line puts that purchase line into
-- state 2 ("На складе"). When such a line goes before it was accepted -
-- on its own or with its whole order - the purchase line is offered for
-- receipt again (state 1); otherwise it would never be listed again.
------------------------------------------------------------------------------
CREATE FUNCTION stk_stocks.return_purchase_line() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    UPDATE stk_purchase.purchase_spec SET state = 1
     WHERE id = OLD.id_purchase_spec AND state = 2;
    RETURN NULL;
END $$;
CREATE TRIGGER return_purchase_line AFTER DELETE ON stk_stocks.spec_in
    FOR EACH ROW WHEN (OLD.id_purchase_spec IS NOT NULL AND NOT OLD.accept)
    EXECUTE FUNCTION stk_stocks.return_purchase_line();

------------------------------------------------------------------------------
-- public.register_build(date, time): the version check registers the build
-- stamp of a program newer than any seen by this database (date YYYYMMDD,
-- time in seconds since midnight). Logins cannot write ver themselves; only
-- the built-in account (at start-up) and the administrators may call this.
-- A stamp that cannot be a build's (no real date, a date after tomorrow on the
-- server's clock, a time outside the day) is refused: a far-future stamp would
-- stop every workstation. An older or equal stamp changes nothing. Returns
-- whether the stamp was registered.
------------------------------------------------------------------------------
CREATE FUNCTION public.register_build(p_d integer, p_t integer) RETURNS boolean
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    v_date date;
BEGIN
    IF p_d IS NULL OR p_t IS NULL OR p_t < 0 OR p_t > 86399 OR p_d < 20000101 OR p_d > 99991231 THEN
        RAISE EXCEPTION USING ERRCODE = 'invalid_parameter_value',
            MESSAGE = format('Недопустимая отметка сборки программы: %s.%s', p_d, p_t);
    END IF;
    BEGIN
        v_date := make_date(p_d / 10000, p_d / 100 % 100, p_d % 100);
    EXCEPTION WHEN others THEN
        RAISE EXCEPTION USING ERRCODE = 'invalid_parameter_value',
            MESSAGE = format('Недопустимая дата сборки программы: %s', p_d);
    END;
    IF v_date > current_date + 1 THEN
        RAISE EXCEPTION USING ERRCODE = 'invalid_parameter_value',
            MESSAGE = format('Дата сборки программы %s позже сегодняшней даты сервера', p_d);
    END IF;
    UPDATE public.ver SET d = p_d, t = p_t WHERE d < p_d OR (d = p_d AND t < p_t);
    IF FOUND THEN
        RETURN true;
    END IF;
    INSERT INTO public.ver(d, t) SELECT p_d, p_t WHERE NOT EXISTS (SELECT 1 FROM public.ver);
    RETURN FOUND;
END $$;
