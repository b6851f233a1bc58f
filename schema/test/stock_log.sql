-- template: qor_base
-- Movement log: every change of a stock row's count appends a row with the
-- signed change and the balance after it, signed by the login.
\set ON_ERROR_STOP 1

-- Fixture: two raw-material stores, a finished-goods store, an item, a
-- product and two paints.
INSERT INTO cmn_department.department(id, s_caption, type, s_type) VALUES
    (1, 'Склад сырья', 2, 'Склад сырья'), (2, 'Склад сырья 2', 2, 'Склад сырья'), (3, 'Склад ГП', 0, 'Склад ГП');
INSERT INTO cmn_inventory_items.inventory_items(id, marka, id_type, id_msm) VALUES
    (1, 'Лист', 0, 4), (2, 'Полка', 2, 4), (3, 'RAL 9016', 3, 4), (4, 'RAL 7035', 3, 4);

-- The statements are sent by the built-in login over its own connection.
\c -reuse-previous=on "user=sys password=plemzok"
\ir lib.psql

-- receipt of a new item: a new row (id_ral left to its default)
INSERT INTO stk_stocks.stock (id_stock, id_ii, count, price)VALUES(1, 1, 10, 5);
-- receipt of more of it
UPDATE stk_stocks.stock SET count=count+5, price=5.5 WHERE id_stock=1 AND id_ii=1;
-- reserve for a request line, and a price change: no movement
UPDATE stk_stocks.stock SET reserve=reserve+3 WHERE id_ii=1 AND id_stock=1;
UPDATE stk_stocks.stock SET price=6 WHERE id_ii=1;
-- issue: the first operation writes the blank off count and reserve
UPDATE stk_stocks.stock SET reserve=reserve-3, count=count-3 WHERE id_ii=1 AND id_stock=1;
-- transfer of 4 to the second store, which has no row yet, then of 2 more
SELECT id AS src FROM stk_stocks.stock WHERE id_stock = 1 AND id_ii = 1 \gset
UPDATE stk_stocks.stock SET count=count-4 WHERE id=:src;
INSERT INTO stk_stocks.stock(id_stock, id_ii, count, price, reserve, gds_price, job_price, ral_price, id_ral) VALUES(2, 1, 4, 6, 0, 0, 0, 0, 0);
UPDATE stk_stocks.stock SET count=count-2 WHERE id=:src;
UPDATE stk_stocks.stock SET count=count+2 WHERE id_stock=2 AND id_ii=1;
-- finished goods in two colours, then a shipment of one colour
INSERT INTO stk_stocks.stock (id_stock, id_ii, id_ral, count, price, job_price, gds_price)VALUES(3, 2, 3, 10, 100, 40, 60);
INSERT INTO stk_stocks.stock (id_stock, id_ii, id_ral, count, price, job_price, gds_price)VALUES(3, 2, 4, 5, 100, 40, 60);
UPDATE stk_stocks.stock SET reserve=reserve+2 where id_ii=2 and id_ral=3 and id_stock=3;
UPDATE stk_stocks.stock SET count=count-2, reserve=reserve-2 where id_ii=2 and id_ral=3 and id_stock=3;

-- expected log, in order: store, item, change, balance of the item in the
-- store after it (colour rows together)
DO $$
DECLARE
    v_got text;
    v_expected text := '1/1/+10.0000/10.0000 1/1/+5.0000/15.0000 1/1/-3.0000/12.0000 '
                    || '1/1/-4.0000/8.0000 2/1/+4.0000/4.0000 1/1/-2.0000/6.0000 2/1/+2.0000/6.0000 '
                    || '3/2/+10.0000/10.0000 3/2/+5.0000/15.0000 3/2/-2.0000/13.0000';
BEGIN
    SELECT string_agg(format('%s/%s/%s/%s', id_stock, id_ii, CASE WHEN cnt > 0 THEN '+' ELSE '' END || cnt, all_cnt), ' ' ORDER BY id)
      INTO v_got FROM stk_stocks.stk_move;
    ASSERT v_got = v_expected, format('log %s', v_got);
    ASSERT NOT EXISTS (SELECT 1 FROM stk_stocks.stk_move WHERE s_user <> 'sys'), 'signed by the login';
    ASSERT (SELECT bool_and(d_date >= prev) FROM (SELECT d_date, lag(d_date, 1, d_date) OVER (ORDER BY id) AS prev
                                                    FROM stk_stocks.stk_move) t), 'in time order';
END $$;

-- The movement list of the client shows them as incoming and outgoing.
SELECT count(*) FILTER (WHERE yesno = 'Приход') AS incoming, count(*) FILTER (WHERE yesno = 'Расход') AS outgoing
  FROM (select ii.marka, d.s_caption, case when sm.cnt>0 then 'Приход' else 'Расход' end as yesno, sm.*  from stk_stocks.stk_move sm, cmn_inventory_items.inventory_items ii, cmn_department.department d where sm.id_ii = ii.id and d.id = sm.id_stock order by d_date) l \gset
SELECT pg_temp.check(:incoming = 6 AND :outgoing = 4, 'incoming and outgoing rows') \g /dev/null

-- Logins read the log but cannot write or change it.
DO $$
BEGIN
    ASSERT pg_temp.refused('INSERT INTO stk_stocks.stk_move(id_stock, id_ii, cnt, all_cnt) VALUES (1, 1, 1, 1)') = '42501';
    ASSERT pg_temp.refused('UPDATE stk_stocks.stk_move SET cnt = 0') = '42501';
    ASSERT pg_temp.refused('DELETE FROM stk_stocks.stk_move') = '42501';
END $$;
