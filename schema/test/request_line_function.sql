-- template: qor_demo
-- mnf_app.ins_app_spec: the split of a line (7 arguments) and the line for
-- an excess (eighth argument 1), which gets work orders.
\set ON_ERROR_STOP 1
\ir lib.psql

-- Split: a line of request 3 with exactly the values given, in state 0,
-- without work orders.
select mnf_app.ins_app_spec(16,4,3, 7,12, 399.0000, 268.1000) \gset split_
SELECT set_config('test.split', :'split_ins_app_spec', false) \g /dev/null
DO $$
DECLARE r mnf_app.app_spec%ROWTYPE;
BEGIN
    SELECT * INTO r FROM mnf_app.app_spec WHERE id = current_setting('test.split')::int;
    ASSERT (r.id_app_doc, r.id_ii, r.cnt, r.id_ral, r.id_gds, r.price, r.cost_price) = (3, 16, 4, 7, 12, 399, 268.1), 'values';
    ASSERT (r.state, r.done, r.accept, r.accept_stock, r.master_id) = (0, 0, false, 0, 0), 'a new line';
    ASSERT NOT EXISTS (SELECT 1 FROM mnf_proc_tech.tp_operation WHERE app_spec_id = r.id), 'no work orders';
END $$;

-- Excess lines. Line 9 (blanks for brackets, request 4) is put into
-- production with its cutting done and its punching under way, like line 4
-- (brackets, request 3: welding done, deburring under way).
UPDATE mnf_app.app_spec SET state = 2, accept = true WHERE id = 9;
INSERT INTO mnf_proc_tech.tp_operation(app_spec_id, tp_id, operation_id, done, cnt, orderby) VALUES
    (9, 3, 7, 200, 200, 1), (9, 3, 8, 50, 200, 2), (9, 3, 9, 0, 200, 3);

-- need: the material need the issue window passes (consumption rounded to
-- 4 decimals times the excess pieces); cnt: the pieces; finished: the
-- operations the new line starts with done.
CREATE TEMP TABLE cases(product int, doc int, paint int, material int, need numeric, cnt numeric, ops int[], finished int[]);
INSERT INTO cases VALUES
    (17, 3, 10, 13, 2.5,  2.5, '{20,21,22,23}', '{20}'),   -- consumption 1
    (13, 4, 0,  2,  1.35, 3,   '{7,8,9}',       '{7}'),    -- consumption 0.45
    (11, 2, 0,  1,  6.4,  2,   '{1,2,3}',       '{}');     -- 3.2; no line of it in production: nothing finished

DO $$
DECLARE
    c     record;
    v_id  integer;
    v_cnt numeric;
BEGIN
    FOR c IN SELECT * FROM cases LOOP
        v_id := mnf_app.ins_app_spec(c.product, c.need, c.doc, c.paint, c.material, 100, 50, 1);
        SELECT cnt INTO v_cnt FROM mnf_app.app_spec WHERE id = v_id AND state = 0 AND id_app_doc = c.doc;
        ASSERT v_cnt = c.cnt, format('product %s: %s pieces, expected %s', c.product, v_cnt, c.cnt);
        ASSERT (SELECT array_agg(operation_id::int ORDER BY orderby) FROM mnf_proc_tech.tp_operation WHERE app_spec_id = v_id) = c.ops,
               format('product %s: one work order per operation of the routing', c.product);
        ASSERT (SELECT coalesce(array_agg(operation_id::int ORDER BY orderby), '{}') FROM mnf_proc_tech.tp_operation
                 WHERE app_spec_id = v_id AND done >= cnt) = c.finished,
               format('product %s: finished operations', c.product);
        ASSERT NOT EXISTS (SELECT 1 FROM mnf_proc_tech.tp_operation WHERE app_spec_id = v_id AND cnt <> round(c.cnt)),
               format('product %s: work orders for the line quantity', c.product);
    END LOOP;
END $$;

-- The work entry then books the excess on the same operation of both lines:
-- the new line's counters move, and it goes on with the next operation.
select mnf_app.ins_app_spec(17,1,3, 10,13, 115.0000, 71.8000,1) \gset e_
select to2.*,ot.s_caption as vid_oper, o.price, pt.id_gds from mnf_proc_tech.tp_operation to2 left join  mnf_operation.operation o on o.id=to2.operation_id left join mnf_operation.operation_type ot on ot.id = o.id_type left join mnf_proc_tech.proc_tech pt on pt.id = to2.tp_id where to2.app_spec_id =:e_ins_app_spec and to2.cnt> to2.done order by to2.orderby limit 1 \gset first_
SELECT pg_temp.check(:first_operation_id = 21, 'the excess line starts where the line in production is') \g /dev/null
UPDATE mnf_app.app_spec SET done=done+1 WHERE id=:e_ins_app_spec;
UPDATE mnf_proc_tech.tp_operation SET done=done+1 WHERE app_spec_id=:e_ins_app_spec and tp_id=7 and operation_id=21;
SELECT set_config('test.e', :'e_ins_app_spec', false) \g /dev/null
DO $$
BEGIN
    ASSERT (SELECT operation_id FROM mnf_proc_tech.tp_operation
             WHERE app_spec_id = current_setting('test.e')::int AND cnt > done ORDER BY orderby LIMIT 1) = 22,
           'after the booking the excess line is at painting';
END $$;

-- Refused: a quantity not above 0, an unknown mode, an excess of a product
-- without material consumption (a paint).
DO $$
BEGIN
    ASSERT pg_temp.refused('select mnf_app.ins_app_spec(16,0,3, 7,12, 399, 268.1)') = 'P0001', 'quantity 0';
    ASSERT pg_temp.refused('select mnf_app.ins_app_spec(16,-2,3, 7,12, 399, 268.1)') = 'P0001', 'negative quantity';
    ASSERT pg_temp.refused('select mnf_app.ins_app_spec(16,2,3, 7,12, 399, 268.1,2)') = 'P0001', 'mode 2';
    ASSERT pg_temp.refused('select mnf_app.ins_app_spec(6,2,3, 0,6, 1, 1,1)') = 'P0001', 'no consumption';
    ASSERT pg_temp.refused('select mnf_app.ins_app_spec(16,2,999, 7,12, 1, 1)') = '23503', 'unknown request';
END $$;
