-- template: qor_demo
-- Brigade division of a work record: shares, totals, member records and
-- member time sheets.
\set ON_ERROR_STOP 1
\ir lib.psql

-- One work record per case, of worker 11 on line 4 (brackets, deburring),
-- each on its own day of March 2031 in shift 2, 8 hours; then its members
-- are listed as the brigade window does and the record is divided.
-- members: in the order they are added (duplicates and the worker himself
-- on purpose); kol/brak: expected shares, worker first.
CREATE TEMP TABLE cases(day int, kol_vo numeric, brak int, members int[], kol numeric[], brk int[]);
INSERT INTO cases VALUES
    (1, 10,   2, '{12,13}',       '{4,3,3}',        '{1,1,0}'),
    (2, 10,   0, '{13,12,13,11}', '{4,3,3}',        '{0,0,0}'),   -- 13 twice, the worker himself: 3 people
    (3, 2,    0, '{12,13}',       '{1,1,0}',        '{0,0,0}'),   -- a member without a piece still gets his hours
    (4, 10.5, 1, '{12}',          '{5.3,5.2}',      '{1,0}'),     -- tenths: 105 tenths among 2
    (5, 7,    0, '{12,13,14,15}', '{2,2,1,1,1}',    '{0,0,0,0,0}'),
    (6, 0.05, 0, '{12,13}',       '{0.02,0.02,0.01}','{0,0,0}'),
    (7, 9,    4, '{}',            '{9}',            '{4}');       -- no members: unchanged

DO $$
DECLARE
    c      record;
    v_id   integer;
    v_got  numeric[];
    v_brk  int[];
    v_who  int[];
    m      int;
BEGIN
    FOR c IN SELECT * FROM cases ORDER BY day LOOP
        insert into accounts_dep.SMENA(w_id, i_id, o_id, cena, kol_vo, brak, data, smena, color, time, vvod,ok, prize, id_doc, id_doc_item, f_gds_qty_use, id_gds_use, id_cons_use)
        values(11, 17, 21, 1.5, c.kol_vo, c.brak, make_date(2031, 3, c.day), 2, 0, 8, now(), 'no', 0, 3, 4, 0, 13, 0)
        returning id INTO v_id;
        FOREACH m IN ARRAY c.members LOOP
            insert into accounts_dep.person_temp(id_smena, id_person) values(v_id, m) ON CONFLICT DO NOTHING;
        END LOOP;

        PERFORM accounts_dep.divide_between_person(v_id);

        SELECT array_agg(kol_vo ORDER BY id), array_agg(brak ORDER BY id), array_agg(w_id ORDER BY id)
          INTO v_got, v_brk, v_who
          FROM accounts_dep.smena WHERE data = make_date(2031, 3, c.day);
        ASSERT v_got = c.kol, format('day %s: quantities %s, expected %s', c.day, v_got, c.kol);
        ASSERT v_brk = c.brk, format('day %s: defects %s, expected %s', c.day, v_brk, c.brk);
        ASSERT v_who[1] = 11, format('day %s: the record keeps its worker', c.day);
        ASSERT (SELECT sum(x) FROM unnest(v_got) x) = c.kol_vo, format('day %s: total kept', c.day);
        ASSERT NOT EXISTS (SELECT 1 FROM accounts_dep.person_temp WHERE id_smena = v_id),
               format('day %s: member rows removed', c.day);
        -- the member records carry everything else of the record
        ASSERT NOT EXISTS (
            SELECT 1 FROM accounts_dep.smena s, accounts_dep.smena r
             WHERE r.id = v_id AND s.data = r.data AND s.id <> r.id
               AND (s.i_id, s.o_id, s.cena, s.smena, s.time, s.ok, s.id_doc, s.id_doc_item, s.id_gds_use, s.vvod)
                   IS DISTINCT FROM (r.i_id, r.o_id, r.cena, r.smena, r.time, r.ok, r.id_doc, r.id_doc_item, r.id_gds_use, r.vvod)),
            format('day %s: member records copy the record', c.day);
    END LOOP;
END $$;

-- Time sheets of March 2031, shift 2: every member has his 8 hours on each
-- day he was in a brigade; worker 11 has no row (the entry window writes
-- his own cell, not the division).
DO $$
BEGIN
    ASSERT (SELECT d1 FROM accounts_dep.h_tabel WHERE w_id = 12 AND smena = 2 AND month = 3 AND year = 2031) = 8;
    ASSERT (SELECT array[d1, d2, d3, d4, d5, d6, d7] FROM accounts_dep.h_tabel
             WHERE w_id = 13 AND smena = 2 AND month = 3 AND year = 2031) = array[8, 8, 8, NULL, 8, 8, NULL]::int[],
           'member 13: one cell per day worked, days off left empty';
    ASSERT (SELECT count(*) FROM accounts_dep.h_tabel WHERE w_id = 13 AND month = 3 AND year = 2031) = 1,
           'one row per worker, kind, month and year';
    ASSERT NOT EXISTS (SELECT 1 FROM accounts_dep.h_tabel WHERE w_id = 11 AND month = 3 AND year = 2031);
END $$;

-- A member's cell is his total for that day and shift kind: with another
-- record of 3 hours the same day it becomes 11, and the other days of an
-- existing row stay.
insert into accounts_dep.h_tabel(smena, w_id, month, year, d9) values(2, 14, 4, 2031, 5);
insert into accounts_dep.SMENA(w_id, i_id, o_id, cena, kol_vo, brak, data, smena, color, time, vvod,ok, prize, id_doc, id_doc_item, f_gds_qty_use, id_gds_use, id_cons_use) values(14, 17, 21, 1.5, 6, 0, to_date('10.04.2031', 'DD.MM.YYYY HH24:MI:SS'), 2, 0, 3, now(), 'no', 0, 3, 4, 0, 13, 0);
insert into accounts_dep.SMENA(w_id, i_id, o_id, cena, kol_vo, brak, data, smena, color, time, vvod,ok, prize, id_doc, id_doc_item, f_gds_qty_use, id_gds_use, id_cons_use) values(11, 17, 21, 1.5, 12, 0, to_date('10.04.2031', 'DD.MM.YYYY HH24:MI:SS'), 2, 0, 8, now(), 'no', 0, 3, 4, 0, 13, 0) returning id \gset rec_
insert into accounts_dep.person_temp(id_smena, id_person) values(:rec_id, 14);
select accounts_dep.divide_between_person(:rec_id);
DO $$
BEGIN
    ASSERT (SELECT array[d9, d10] FROM accounts_dep.h_tabel WHERE w_id = 14 AND smena = 2 AND month = 4 AND year = 2031)
           = array[5, 11], 'the day total of the member, the other day kept';
END $$;

-- A record that does not exist is an error, not a silent no-op.
DO $$ BEGIN ASSERT pg_temp.refused('select accounts_dep.divide_between_person(-1)') = 'P0001'; END $$;
