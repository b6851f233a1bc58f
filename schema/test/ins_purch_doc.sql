-- template: qor_demo
-- stk_purchase.ins_purch_doc: a purchase request for the material reserve.
\set ON_ERROR_STOP 1
\ir lib.psql

CREATE TEMP TABLE cases(date_text text, d_in date);
INSERT INTO cases VALUES
    ('05.03.2024', '2024-03-05'),   -- the client's DD.MM.YYYY
    ('5.3.2024',   '2024-03-05'),
    ('29.02.2024', '2024-02-29'),
    ('2024-03-05', '2024-03-05'),
    (' 05.03.2024 ', '2024-03-05'),
    ('',           NULL);           -- a request line without production date

DO $$
DECLARE
    c    record;
    v_id integer;
    r    stk_purchase.purchase_doc%ROWTYPE;
BEGIN
    FOR c IN SELECT * FROM cases LOOP
        EXECUTE format('select stk_purchase.ins_purch_doc(23, %L)', c.date_text) INTO v_id;
        SELECT * INTO r FROM stk_purchase.purchase_doc WHERE id = v_id;
        ASSERT r.d_in IS NOT DISTINCT FROM c.d_in, format('%L read as %s', c.date_text, r.d_in);
        ASSERT (r.id_person, r.state, r.is_ai, r.id_jur_person) = (23, 0, 1, 0), 'open, made by the system, no supplier yet';
        ASSERT r.d_date IS NOT NULL;
    END LOOP;
END $$;

-- The reserve then finds it as the open system request holding the material.
select stk_purchase.ins_purch_doc(24, '21.12.2026') \gset pd_
INSERT INTO stk_purchase.purchase_spec(id_gds, cnt, id_purchase_doc, cnt_need, id_app_spec)VALUES(4, 8.1, :pd_ins_purch_doc, 8.1,9);
select pd.* from stk_purchase.purchase_doc pd, stk_purchase.purchase_spec ps where ps.id_gds = 4 and ps.id_purchase_doc =pd.id and pd.state=0 and is_ai=1 \gset found_
SELECT pg_temp.check(:found_id = :pd_ins_purch_doc, 'the reserve reuses the open system request') \g /dev/null

DO $$
BEGIN
    ASSERT pg_temp.refused('select stk_purchase.ins_purch_doc(23, ''31.02.2024'')') IS NOT NULL, 'no 31 February';
    ASSERT pg_temp.refused('select stk_purchase.ins_purch_doc(23, ''завтра'')') IS NOT NULL, 'not a date';
    ASSERT pg_temp.refused('select stk_purchase.ins_purch_doc(999, ''05.03.2024'')') = '23503', 'unknown person';
END $$;
