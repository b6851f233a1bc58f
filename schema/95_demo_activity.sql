-- Demo plant, part 2: a month of work, dated relative to the day the
-- database is built, so that every list of the client shows something:
--  * previous month: request № 1 (shelves and uprights for СтройМаркет) with
--    its blanks sub-request № 2 is made, received and shipped; request № 3
--    is started: its panels are made (not yet received), its galvanised
--    uprights are made and received (ready to ship), its brackets are
--    welded; a raw-material receipt and extra-pay records;
--  * current month up to today: the brackets are being deburred;
--  * yesterday: request № 5, its brackets reserved and waiting to be launched;
--  * today: request № 4 has just been entered (lines in state 0);
--  * purchasing: one request received, one in purchase, one being drawn up;
--  * today: a receipt of stretch film is waiting to be accepted;
--  * today: shipment № 2 of request № 3's galvanised uprights is being
--    prepared (reserved, not yet shipped).
-- Work records, time sheets, stock write-offs and the movement log follow
-- the same rules as the client's own statements.

-- Working day k (1..20) of the previous month.
CREATE FUNCTION pg_temp.wd(k integer) RETURNS date LANGUAGE sql AS $$
    SELECT d::date
      FROM generate_series(date_trunc('month', current_date) - interval '1 month',
                           date_trunc('month', current_date) - interval '1 day', interval '1 day') d
     WHERE extract(isodow FROM d) < 6
     ORDER BY d
    OFFSET least(k, 20) - 1 LIMIT 1
$$;

-- Days of the current month worked so far: its working days before today,
-- and today.
CREATE FUNCTION pg_temp.this_month_days() RETURNS SETOF date LANGUAGE sql AS $$
    SELECT d::date
      FROM generate_series(date_trunc('month', current_date), current_date - 1, interval '1 day') d
     WHERE extract(isodow FROM d) < 6
    UNION ALL
    SELECT current_date
     ORDER BY 1
$$;

-- A change of a stock row, dated and signed in the movement log as if made
-- then by that login.
CREATE FUNCTION pg_temp.move(p_store numeric, p_item numeric, p_ral numeric, p_count numeric,
                             p_reserve numeric, p_at timestamp, p_login text) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    v_last integer := (SELECT coalesce(max(id), 0) FROM stk_stocks.stk_move);
BEGIN
    UPDATE stk_stocks.stock SET count = count + p_count, reserve = reserve + p_reserve
     WHERE id_stock = p_store AND id_ii = p_item AND id_ral = p_ral;
    IF NOT FOUND THEN
        INSERT INTO stk_stocks.stock(id_stock, id_ii, id_ral, count, reserve)
        VALUES (p_store, p_item, p_ral, p_count, p_reserve);
    END IF;
    UPDATE stk_stocks.stk_move SET d_date = p_at, s_user = p_login WHERE id > v_last;
END $$;

-- Work records of one operation on one request line, as the work-record
-- window writes them: each worker does up to p_rate pieces a day on the
-- given days until p_target pieces are done; the first operation of the
-- routing writes the blank off the store it was issued from, a painting
-- operation the paint. Returns the pieces done.
CREATE FUNCTION pg_temp.work(p_line integer, p_op integer, p_workers integer[], p_rate numeric,
                             p_days date[], p_shift integer, p_hours integer, p_target numeric,
                             p_ok text) RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
    v_line   mnf_app.app_spec%ROWTYPE;
    v_op     record;
    v_left   numeric := p_target;
    v_q      numeric;
    v_day    date;
    v_w      integer;
    v_store  integer;
    v_at     timestamp;
BEGIN
    SELECT * INTO v_line FROM mnf_app.app_spec WHERE id = p_line;
    SELECT o.*, ot.s_caption AS vid_oper, pt.id_gds AS route_gds, ii.massa, ii.ral_cons
      INTO v_op
      FROM mnf_operation.operation o
      JOIN mnf_operation.operation_type ot ON ot.id = o.id_type
      JOIN mnf_proc_tech.proc_tech pt ON pt.id = o.id_proc_tech
      JOIN cmn_inventory_items.inventory_items ii ON ii.id = pt.id_inventory_items
     WHERE o.id = p_op;
    FOREACH v_day IN ARRAY p_days LOOP
        FOREACH v_w IN ARRAY p_workers LOOP
            EXIT WHEN v_left <= 0;
            v_q := least(p_rate, v_left);
            v_at := v_day + time '16:40' + (v_w % 7) * interval '3 min';
            INSERT INTO accounts_dep.smena(w_id, i_id, o_id, cena, kol_vo, brak, data, smena, color, time, vvod, ok,
                                           prize, id_doc, id_doc_item, f_gds_qty_use, id_gds_use, id_cons_use)
            VALUES (v_w, v_line.id_ii, p_op, v_op.price, v_q,
                    CASE WHEN v_q >= 30 AND (extract(day FROM v_day)::integer + v_w) % 6 = 0 THEN 1 ELSE 0 END,
                    v_day, p_shift, 0, p_hours, v_at, p_ok, 0, v_line.id_app_doc, p_line, 0, v_op.route_gds, 0);
            IF v_op.orderby = 1 THEN
                SELECT id_stock INTO v_store FROM stk_stocks.spec_out
                 WHERE id_gds = v_op.route_gds AND id_app_spec = p_line ORDER BY id LIMIT 1;
                PERFORM pg_temp.move(v_store, v_op.route_gds, 0, -v_op.massa * v_q, -v_op.massa * v_q, v_at, 'master');
            END IF;
            IF upper(btrim(v_op.vid_oper)) = 'ПОКРАСКА' THEN
                SELECT id_stock INTO v_store FROM stk_stocks.spec_out
                 WHERE id_gds = v_line.id_ral AND id_app_spec = p_line ORDER BY id LIMIT 1;
                PERFORM pg_temp.move(v_store, v_line.id_ral::integer, 0, -v_op.ral_cons * v_q, -v_op.ral_cons * v_q, v_at, 'master');
            END IF;
            v_left := v_left - v_q;
        END LOOP;
    END LOOP;
    RETURN p_target - v_left;
END $$;

CREATE FUNCTION pg_temp.days(k_from integer, k_to integer) RETURNS date[] LANGUAGE sql AS $$
    SELECT array_agg(pg_temp.wd(k) ORDER BY k) FROM generate_series(k_from, k_to) k
$$;

DO $$
DECLARE
    p0 timestamp := date_trunc('month', current_date) - interval '1 month';
    v_done numeric;
BEGIN
    ---------------------------------------------------------------- opening stock
    PERFORM pg_temp.move(s, i, r, c, 0, p0 - interval '1 day' + time '08:00', 'sys')
       FROM (VALUES (6, 1, 0, 2200), (6, 2, 0, 1350), (6, 3, 0, 900), (6, 4, 0, 1500), (6, 5, 0, 40),
                    (6, 6, 0, 180), (6, 7, 0, 120), (6, 8, 0, 45), (6, 9, 0, 30), (6, 10, 0, 75),
                    (7, 11, 0, 120), (7, 12, 0, 720), (7, 13, 0, 900), (7, 14, 0, 60),
                    (8, 15, 6, 48), (8, 16, 7, 90), (8, 17, 10, 300), (8, 19, 0, 40)) AS o(s, i, r, c);
    UPDATE stk_stocks.stock s SET price = ii.cost_price
      FROM cmn_inventory_items.inventory_items ii WHERE ii.id = s.id_ii;
    UPDATE stk_stocks.stock SET gds_price = v.g, job_price = v.j
      FROM (VALUES (15, 386.0, 16.0), (16, 257.1, 11.0), (17, 63.3, 8.5), (19, 208.5, 4.8)) AS v(i, g, j)
     WHERE id_ii = v.i;

    ---------------------------------------------------------------- raw-material purchase and receipt
    INSERT INTO stk_purchase.purchase_doc(id, d_date, id_jur_person, id_person, d_in, is_ai, state)
    VALUES (1, pg_temp.wd(1) - interval '6 days' + time '10:05', 6, 25, pg_temp.wd(2), 0, 2);
    INSERT INTO stk_purchase.purchase_spec(id, id_purchase_doc, id_gds, cnt, cnt_need, gds_price, state, accept)
    VALUES (1, 1, 1, 2000, 2000, 96.2, 2, true);
    INSERT INTO stk_stocks.stock_in(id, date_in, d_datetime, id_accomp_doc, id_jur_pers, id_department)
    VALUES (1, pg_temp.wd(2), pg_temp.wd(2), '4512', 6, 6);
    INSERT INTO stk_stocks.spec_in(id, id_stock_in, id_gds, id_msm, cnt_gds, price, d_datetime, accept, id_purchase_spec)
    VALUES (1, 1, 1, 1, 2000, 96.2, pg_temp.wd(2), true, 1);

    ---------------------------------------------------------------- request № 1 and its blanks sub-request № 2
    INSERT INTO mnf_app.app_doc(id, d_date, id_jur_person, id_person, d_mnf, d_out, id_app_doc, id_app_spec, state)
    VALUES (1, pg_temp.wd(1) + time '09:40', 1, 23, pg_temp.wd(12), pg_temp.wd(14), 0, 0, 1);
    INSERT INTO mnf_app.app_spec(id, id_app_doc, id_ii, cnt, done, id_ral, id_gds, price, cost_price, master_id,
                                 state, accept, accept_stock, job_price, gds_price) VALUES
        (1, 1, 15, 300, 300, 6, 11, 590, 402,   0, 5, true, 2, 300 * 16, 300 * 323.6 + 36 * 520),
        (2, 1, 16, 600, 600, 7, 12, 395, 268.1, 0, 5, true, 2, 600 * 11, 600 * 208.5 + 54 * 540);
    INSERT INTO mnf_app.app_spec_ship(id, id_app_doc, id_ii, id_ral, cnt, shipped) VALUES
        (1, 1, 15, 6, 300, 300), (2, 1, 16, 7, 600, 600);
    INSERT INTO mnf_app.app_doc(id, d_date, id_jur_person, id_person, d_mnf, d_out, id_app_doc, id_app_spec, state)
    VALUES (2, pg_temp.wd(1) + time '10:30', 1, 23, pg_temp.wd(5), pg_temp.wd(6), 1, 1, 0);
    INSERT INTO mnf_app.app_spec(id, id_app_doc, id_ii, cnt, done, id_ral, id_gds, price, cost_price, master_id,
                                 state, accept, accept_stock, job_price, gds_price)
    VALUES (3, 2, 11, 180, 180, 0, 1, 590, 323.6, -1, 3, true, 2, 180 * 18, 576 * 95.5);

    -- issue of sheet for the blanks, blanks and paint for the uprights
    INSERT INTO stk_stocks.spec_out(id, id_stock_out, id_stock, id_gds, id_app_spec, id_app_doc, id_ral, cnt_gds, price, d_datetime, accept) VALUES
        (1, 0, 6, 1,  3, 2, 0, 576, 95.5,  pg_temp.wd(1) + time '11:00', true),
        (2, 0, 7, 12, 2, 1, 0, 600, 208.5, pg_temp.wd(1) + time '11:20', true),
        (3, 0, 6, 7,  2, 1, 0, 54,  540,   pg_temp.wd(1) + time '11:20', true);
    PERFORM pg_temp.move(6, 1, 0, 0, 576, pg_temp.wd(1) + time '11:00', 'sys');
    PERFORM pg_temp.move(7, 12, 0, 0, 600, pg_temp.wd(1) + time '11:20', 'sys');
    PERFORM pg_temp.move(6, 7, 0, 0, 54, pg_temp.wd(1) + time '11:20', 'sys');
    INSERT INTO mnf_proc_tech.tp_operation(app_spec_id, tp_id, operation_id, done, cnt, orderby)
    SELECT l.id, l.tp, o.id, l.cnt, l.cnt, o.orderby
      FROM (VALUES (1, 5, 300), (2, 6, 600), (3, 1, 180)) AS l(id, tp, cnt)
      JOIN mnf_operation.operation o ON o.id_proc_tech = l.tp
     ORDER BY l.id, o.orderby;

    -- the receipt of sheet comes in on day 2
    PERFORM pg_temp.move(6, 1, 0, 2000, 0, pg_temp.wd(2) + time '10:15', 'sys');
    UPDATE stk_stocks.stock SET price = (95.5 * 2200 + 96.2 * 2000) / 4200 WHERE id_ii = 1;
    UPDATE cmn_inventory_items.inventory_items SET cost_price = (95.5 * 2200 + 96.2 * 2000) / 4200 WHERE id = 1;

    -- blanks: cut, punched, bent
    PERFORM pg_temp.work(3, 1, '{5,6}',  30, pg_temp.days(1, 5), 1, 8, 180, 'ok');
    PERFORM pg_temp.work(3, 2, '{7,8}',  30, pg_temp.days(2, 6), 1, 8, 180, 'ok');
    PERFORM pg_temp.work(3, 3, '{9,10}', 30, pg_temp.days(3, 7), 1, 8, 180, 'ok');
    -- uprights: deburred, painted (second shift), packed
    PERFORM pg_temp.work(2, 17, '{11,12}',    60, pg_temp.days(2, 8),  1, 8, 600, 'ok');
    PERFORM pg_temp.work(2, 18, '{13,14,15}', 40, pg_temp.days(3, 9),  2, 8, 600, 'ok');
    PERFORM pg_temp.work(2, 19, '{16,17}',    60, pg_temp.days(4, 10), 1, 8, 600, 'ok');

    -- day 6: blanks received into the blanks store, issued for the shelves with paint
    INSERT INTO stk_stocks.stock_in(id, date_in, d_datetime, id_accomp_doc, id_jur_pers, id_department)
    VALUES (2, pg_temp.wd(6), pg_temp.wd(6), '0', 3, 7);
    INSERT INTO stk_stocks.spec_in(id, id_stock_in, id_gds, id_msm, cnt_gds, price, d_datetime, accept, id_app_spec)
    VALUES (2, 2, 11, 4, 180, 180 * 18 + 576 * 95.5, pg_temp.wd(6), true, 3);
    UPDATE mnf_app.app_spec SET id_stock_in = 2 WHERE id = 3;
    PERFORM pg_temp.move(7, 11, 0, 180, 0, pg_temp.wd(6) + time '08:30', 'sys');
    INSERT INTO stk_stocks.spec_out(id, id_stock_out, id_stock, id_gds, id_app_spec, id_app_doc, id_ral, cnt_gds, price, d_datetime, accept) VALUES
        (4, 0, 7, 11, 1, 1, 0, 300, 323.6, pg_temp.wd(6) + time '09:00', true),
        (5, 0, 6, 6,  1, 1, 0, 36,  520,   pg_temp.wd(6) + time '09:00', true);
    PERFORM pg_temp.move(7, 11, 0, 0, 300, pg_temp.wd(6) + time '09:00', 'sys');
    PERFORM pg_temp.move(6, 6, 0, 0, 36, pg_temp.wd(6) + time '09:00', 'sys');

    -- shelves: deburred, painted, checked, packed
    PERFORM pg_temp.work(1, 13, '{11,12}',    50, pg_temp.days(9, 12),  1, 8, 300, 'ok');
    PERFORM pg_temp.work(1, 14, '{13,14,15}', 35, pg_temp.days(10, 13), 2, 8, 300, 'ok');
    PERFORM pg_temp.work(1, 15, '{20,21}',    60, pg_temp.days(11, 13), 1, 8, 300, 'ok');
    PERFORM pg_temp.work(1, 16, '{16,17}',    50, pg_temp.days(11, 14), 1, 8, 300, 'ok');

    ---------------------------------------------------------------- request № 3
    INSERT INTO mnf_app.app_doc(id, d_date, id_jur_person, id_person, d_mnf, d_out, id_app_doc, id_app_spec, state)
    VALUES (3, pg_temp.wd(10) + time '14:20', 2, 24, date_trunc('month', current_date)::date + 9,
            date_trunc('month', current_date)::date + 14, 0, 0, 0);
    INSERT INTO mnf_app.app_spec(id, id_app_doc, id_ii, cnt, done, id_ral, id_gds, price, cost_price, master_id,
                                 state, accept, accept_stock, job_price, gds_price) VALUES
        (4, 3, 17, 500, 0,  10, 13, 115, 71.8,   0, 2, true, 0, 0, 500 * 46.5 + 15 * 560),
        (5, 3, 18, 40,  40, 6,  14, 420, 271.65, 0, 3, true, 0, 0, 40 * 217.05 + 3.2 * 520),
        (6, 3, 19, 30,  30, 0,  12, 330, 213.3,  0, 3, true, 2, 30 * 4.8, 30 * 208.5);
    INSERT INTO mnf_app.app_spec_ship(id, id_app_doc, id_ii, id_ral, cnt, shipped) VALUES
        (3, 3, 17, 10, 500, 0), (4, 3, 18, 6, 40, 0), (5, 3, 19, 0, 30, 0);

    -- panels: issued on day 11, made on days 12-15
    INSERT INTO stk_stocks.spec_out(id, id_stock_out, id_stock, id_gds, id_app_spec, id_app_doc, id_ral, cnt_gds, price, d_datetime, accept) VALUES
        (6, 0, 7, 14, 5, 3, 0, 40,  217.05, pg_temp.wd(11) + time '10:10', true),
        (7, 0, 6, 6,  5, 3, 0, 3.2, 520,    pg_temp.wd(11) + time '10:10', true);
    PERFORM pg_temp.move(7, 14, 0, 0, 40, pg_temp.wd(11) + time '10:10', 'sys');
    PERFORM pg_temp.move(6, 6, 0, 0, 3.2, pg_temp.wd(11) + time '10:10', 'sys');
    INSERT INTO mnf_proc_tech.tp_operation(app_spec_id, tp_id, operation_id, done, cnt, orderby)
    SELECT 5, 8, o.id, 40, 40, o.orderby FROM mnf_operation.operation o WHERE o.id_proc_tech = 8 ORDER BY o.orderby;
    PERFORM pg_temp.work(5, 24, '{11,12}', 20, pg_temp.days(14, 14), 1, 8, 40, 'no');
    PERFORM pg_temp.work(5, 25, '{13}',    40, pg_temp.days(15, 15), 2, 8, 40, 'no');
    PERFORM pg_temp.work(5, 26, '{20}',    40, pg_temp.days(16, 16), 1, 8, 40, 'no');
    PERFORM pg_temp.work(5, 27, '{16}',    40, pg_temp.days(17, 17), 1, 8, 40, 'no');

    -- galvanised uprights: issued on day 11, made on days 13-15, received with the shelves
    INSERT INTO stk_stocks.spec_out(id, id_stock_out, id_stock, id_gds, id_app_spec, id_app_doc, id_ral, cnt_gds, price, d_datetime, accept)
    VALUES (8, 0, 7, 12, 6, 3, 0, 30, 208.5, pg_temp.wd(11) + time '10:30', true);
    PERFORM pg_temp.move(7, 12, 0, 0, 30, pg_temp.wd(11) + time '10:30', 'sys');
    INSERT INTO mnf_proc_tech.tp_operation(app_spec_id, tp_id, operation_id, done, cnt, orderby)
    SELECT 6, 9, o.id, 30, 30, o.orderby FROM mnf_operation.operation o WHERE o.id_proc_tech = 9 ORDER BY o.orderby;
    PERFORM pg_temp.work(6, 28, '{12}', 30, pg_temp.days(13, 13), 1, 8, 30, 'ok');
    PERFORM pg_temp.work(6, 29, '{21}', 30, pg_temp.days(14, 14), 1, 8, 30, 'ok');
    PERFORM pg_temp.work(6, 30, '{17}', 30, pg_temp.days(15, 15), 1, 8, 30, 'ok');

    ---------------------------------------------------------------- day 15-16: finished goods received and shipped
    INSERT INTO stk_stocks.stock_in(id, date_in, d_datetime, id_accomp_doc, id_jur_pers, id_department)
    VALUES (3, pg_temp.wd(15), pg_temp.wd(15), '0', 5, 8);
    INSERT INTO stk_stocks.spec_in(id, id_stock_in, id_gds, id_msm, cnt_gds, price, d_datetime, accept, id_app_spec) VALUES
        (3, 3, 15, 4, 300, 300 * 16 + 300 * 323.6 + 36 * 520,    pg_temp.wd(15), true, 1),
        (4, 3, 16, 4, 600, 600 * 11 + 600 * 208.5 + 54 * 540, pg_temp.wd(15), true, 2),
        (5, 3, 19, 4, 30,  30 * 4.8 + 30 * 208.5,              pg_temp.wd(15), true, 6);
    UPDATE mnf_app.app_spec SET id_stock_in = 3 WHERE id IN (1, 2, 6);
    PERFORM pg_temp.move(8, 15, 6, 300, 0, pg_temp.wd(15) + time '08:40', 'sys');
    PERFORM pg_temp.move(8, 16, 7, 600, 0, pg_temp.wd(15) + time '08:45', 'sys');
    PERFORM pg_temp.move(8, 19, 0, 30, 0, pg_temp.wd(15) + time '08:50', 'sys');

    INSERT INTO stk_stocks.stock_out(id, id_person, id_jur_pers, id_accomp_doc, date_out, d_datetime, state)
    VALUES (1, 23, 1, '118', pg_temp.wd(16), pg_temp.wd(15) + time '15:30', 1);
    INSERT INTO stk_stocks.spec_out(id, id_stock_out, id_stock, id_gds, id_app_spec, id_app_doc, id_ral, cnt_gds, price, d_datetime, accept, so_state) VALUES
        (9,  1, 8, 15, 0, 1, 6, 300, 590, pg_temp.wd(15) + time '15:40', true, 1),
        (10, 1, 8, 16, 0, 1, 7, 600, 395, pg_temp.wd(15) + time '15:40', true, 1);
    PERFORM pg_temp.move(8, 15, 6, -300, 0, pg_temp.wd(16) + time '09:10', 'sys');
    PERFORM pg_temp.move(8, 16, 7, -600, 0, pg_temp.wd(16) + time '09:20', 'sys');

    ---------------------------------------------------------------- brackets: issued on day 15, welded, being deburred
    INSERT INTO stk_stocks.spec_out(id, id_stock_out, id_stock, id_gds, id_app_spec, id_app_doc, id_ral, cnt_gds, price, d_datetime, accept) VALUES
        (11, 0, 7, 13, 4, 3, 0, 500, 46.5, pg_temp.wd(15) + time '13:00', true),
        (12, 0, 6, 10, 4, 3, 0, 15,  560,  pg_temp.wd(15) + time '13:00', true);
    PERFORM pg_temp.move(7, 13, 0, 0, 500, pg_temp.wd(15) + time '13:00', 'sys');
    PERFORM pg_temp.move(6, 10, 0, 0, 15, pg_temp.wd(15) + time '13:00', 'sys');
    INSERT INTO mnf_proc_tech.tp_operation(app_spec_id, tp_id, operation_id, done, cnt, orderby)
    SELECT 4, 7, o.id, 0, 500, o.orderby FROM mnf_operation.operation o WHERE o.id_proc_tech = 7 ORDER BY o.orderby;
    PERFORM pg_temp.work(4, 20, '{11}',    20, pg_temp.days(19, 19), 4, 3, 20,  'no');   -- overtime
    PERFORM pg_temp.work(4, 20, '{11,12}', 60, pg_temp.days(16, 20), 1, 8, 480, 'no');
    UPDATE mnf_proc_tech.tp_operation SET done = 500 WHERE app_spec_id = 4 AND operation_id = 20;
    -- 320 deburred this month: 40 today, the rest spread over the working days before
    v_done := pg_temp.work(4, 21, '{11,12}',
                           ceil(280.0 / greatest(1, 2 * (SELECT count(*) FROM pg_temp.this_month_days() d WHERE d < current_date))),
                           ARRAY(SELECT d FROM pg_temp.this_month_days() d WHERE d < current_date), 1, 8, 280, 'no')
            + pg_temp.work(4, 21, '{11,12}', 20, ARRAY[current_date], 1, 8, 40, 'no');
    UPDATE mnf_proc_tech.tp_operation SET done = v_done WHERE app_spec_id = 4 AND operation_id = 21;
    UPDATE mnf_app.app_spec SET done = v_done WHERE id = 4;

    ---------------------------------------------------------------- request № 4, entered today
    INSERT INTO mnf_app.app_doc(id, d_date, id_jur_person, id_person, d_mnf, d_out, id_app_doc, id_app_spec, state)
    VALUES (4, least(localtimestamp, current_date + time '08:45'), 3, 23, current_date + 14, current_date + 21, 0, 0, 0);
    INSERT INTO mnf_app.app_spec(id, id_app_doc, id_ii, cnt, id_ral, id_gds, price, cost_price, master_id) VALUES
        (7, 4, 15, 25,  8, 11, 610, 402,   0),
        (8, 4, 19, 50,  0, 12, 330, 213.3, 0),
        (9, 4, 13, 200, 0, 2,  60,  46.5,  0);
    INSERT INTO mnf_app.app_spec_ship(id, id_app_doc, id_ii, id_ral, cnt) VALUES
        (6, 4, 15, 8, 25), (7, 4, 19, 0, 50), (8, 4, 13, 0, 200);

    ---------------------------------------------------------------- request № 5, entered yesterday
    -- 100 black brackets: blanks and paint reserved, waiting to be launched; 1000 upright blanks for
    -- stock, not yet reserved (more profile tube than the stores hold).
    INSERT INTO mnf_app.app_doc(id, d_date, id_jur_person, id_person, d_mnf, d_out, id_app_doc, id_app_spec, state)
    VALUES (5, current_date - 1 + time '11:00', 1, 24, current_date + 7, current_date + 10, 0, 0, 0);
    INSERT INTO mnf_app.app_spec(id, id_app_doc, id_ii, cnt, id_ral, id_gds, price, cost_price, master_id, state, accept) VALUES
        (10, 5, 17, 100,  10, 13, 118, 71.8,  0, 1, true),
        (11, 5, 12, 1000, 0,  4,  250, 208.5, 0, 0, false);
    INSERT INTO mnf_app.app_spec_ship(id, id_app_doc, id_ii, id_ral, cnt) VALUES
        (9, 5, 17, 10, 100), (10, 5, 12, 0, 1000);
    INSERT INTO stk_stocks.spec_out(id, id_stock_out, id_stock, id_gds, id_app_spec, id_app_doc, id_ral, cnt_gds, price, d_datetime, accept) VALUES
        (13, 0, 7, 13, 10, 5, 0, 100, 46.5, current_date - 1 + time '11:30', false),
        (14, 0, 6, 10, 10, 5, 0, 3,   560,  current_date - 1 + time '11:30', false);
    PERFORM pg_temp.move(7, 13, 0, 0, 100, current_date - 1 + time '11:30', 'sys');
    PERFORM pg_temp.move(6, 10, 0, 0, 3, current_date - 1 + time '11:30', 'sys');

    ---------------------------------------------------------------- shipment № 2, being prepared today
    -- 10 of request № 3's galvanised uprights put on a shipment document for ООО «Складские
    -- системы», reserved in the finished-goods store, not yet shipped.
    INSERT INTO stk_stocks.stock_out(id, id_person, id_jur_pers, id_accomp_doc, date_out, d_datetime, state)
    VALUES (2, 24, 2, '0', current_date + 1, least(localtimestamp, current_date + time '09:15'), 0);
    INSERT INTO stk_stocks.spec_out(id, id_stock_out, id_stock, id_gds, id_app_spec, id_app_doc, id_ral, cnt_gds, price, d_datetime, accept, so_state)
    VALUES (15, 2, 8, 19, 0, 3, 0, 10, 330, least(localtimestamp, current_date + time '09:20'), false, 0);
    UPDATE mnf_app.app_spec SET state = 4 WHERE id_app_doc = 3 AND id_ii = 19 AND id_ral = 0 AND state = 3;
    UPDATE mnf_app.app_spec_ship SET shipped = shipped + 10 WHERE id_app_doc = 3 AND id_ii = 19 AND id_ral = 0;
    PERFORM pg_temp.move(8, 19, 0, 0, 10, least(localtimestamp, current_date + time '09:20'), 'sys');

    ---------------------------------------------------------------- purchasing
    INSERT INTO stk_purchase.purchase_doc(id, d_date, id_jur_person, id_person, d_in, is_ai, state) VALUES
        (2, pg_temp.wd(18) + time '11:00', 7, 25, date_trunc('month', current_date)::date + 4, 0, 1),
        (3, least(localtimestamp, current_date + time '10:00'), 8, 25, current_date + 10, 0, 0);
    INSERT INTO stk_purchase.purchase_spec(id, id_purchase_doc, id_gds, cnt, cnt_need, gds_price, state) VALUES
        (2, 2, 8, 60,  60,  615, 1),
        (3, 2, 9, 40,  40,  655, 1),
        (4, 3, 4, 600, 600, 112, 0),
        (5, 3, 3, 300, 300, 80,  1);

    ---------------------------------------------------------------- extra pay (auxiliary work, average piece rate)
    INSERT INTO accounts_dep.fatigue(id_p, id_o, id_nom, d_date, i_mnth, i_year, i_smena, cnt, price, i_holiday, i_night)
    SELECT p, o, 0, pg_temp.wd(k), extract(month FROM pg_temp.wd(k)), extract(year FROM pg_temp.wd(k)), 1, h, pr, 0, n
      FROM (VALUES (16, 7777, 18, 4, 180, 0), (17, 7777, 18, 4, 180, 0), (16, 7777, 19, 6, 220, 1),
                   (13, 7778, 19, 8, 250, 0), (14, 7778, 20, 8, 250, 0)) AS f(p, o, k, h, pr, n);
END $$;

-- A receipt order that has just arrived: the stretch film is counted, not yet accepted into stock.
INSERT INTO stk_stocks.stock_in(id, date_in, d_datetime, id_accomp_doc, id_jur_pers, id_department)
VALUES (4, current_date, current_date, '2207', 8, 6);
INSERT INTO stk_stocks.spec_in(id, id_stock_in, id_gds, id_msm, cnt_gds, price, d_datetime, accept)
VALUES (6, 4, 5, 1, 20, 215, current_date, false);

-- Time sheets: the piece-work rows as the rebuild of a month writes them
-- (hours of a worker, shift kind and day), the extra-pay rows from the
-- extra-pay records.
DO $$
DECLARE
    v_days text := (SELECT string_agg(format('sum(hours) FILTER (WHERE day = %s)', k), ', ' ORDER BY k)
                      FROM generate_series(1, 31) k);
    v_cols text := (SELECT string_agg('d' || k, ', ' ORDER BY k) FROM generate_series(1, 31) k);
BEGIN
    EXECUTE format(
        'INSERT INTO accounts_dep.h_tabel(w_id, smena, month, year, i_type, i_night, %s)
         SELECT w_id, smena, month, year, 0, 0, %s
           FROM (SELECT w_id, smena, extract(month FROM data)::integer AS month, extract(year FROM data)::integer AS year,
                        extract(day FROM data)::integer AS day, time AS hours FROM accounts_dep.smena) s
          GROUP BY w_id, smena, month, year', v_cols, v_days);
    EXECUTE format(
        'INSERT INTO accounts_dep.h_tabel(w_id, smena, month, year, i_type, i_night, %s)
         SELECT w_id, smena, month, year, i_type, i_night, %s
           FROM (SELECT id_p AS w_id, i_smena AS smena, i_mnth AS month, i_year AS year, id_o AS i_type, i_night,
                        extract(day FROM d_date)::integer AS day, cnt::integer AS hours FROM accounts_dep.fatigue) s
          GROUP BY w_id, smena, month, year, i_type, i_night', v_cols, v_days);
END $$;

-- Move every sequence past the ids given above.
DO $$
DECLARE
    r record;
    v_max numeric;
BEGIN
    FOR r IN
        SELECT s.oid::regclass AS seq, format('%I.%I', tn.nspname, t.relname) AS tab, a.attname AS col
          FROM pg_class s
          JOIN pg_depend d ON d.objid = s.oid AND d.classid = 'pg_class'::regclass AND d.deptype = 'a'
          JOIN pg_class t ON t.oid = d.refobjid
          JOIN pg_namespace tn ON tn.oid = t.relnamespace
          JOIN pg_attribute a ON a.attrelid = t.oid AND a.attnum = d.refobjsubid
         WHERE s.relkind = 'S'
    LOOP
        EXECUTE format('SELECT max(%I) FROM %s', r.col, r.tab) INTO v_max;
        IF v_max IS NOT NULL AND v_max > 0 THEN
            PERFORM setval(r.seq, v_max::bigint);
        END IF;
    END LOOP;
END $$;
