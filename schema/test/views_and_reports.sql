-- template: qor_demo
-- The views: departments with row 0, request lines, and the report tables,
-- which must agree with the catalogue, the routings and the requests.
\set ON_ERROR_STOP 1
\ir lib.psql

DO $$
BEGIN
    ASSERT (SELECT count(*) FROM cmn_department.v_department) = (SELECT count(*) + 1 FROM cmn_department.department);
    ASSERT (SELECT count(*) FROM cmn_department.v_department WHERE id = 0) = 1, 'row 0 once';
    -- the department list joins the view: top-level departments are listed too
    ASSERT (SELECT count(*) FROM (select d.*, d1.s_caption s_parent from cmn_department.department d, cmn_department.v_department d1 where d.id_parent = d1.id order by s_caption) l)
         = (SELECT count(*) FROM cmn_department.department), 'every department listed';

    ASSERT (SELECT count(*) FROM mnf_app.v_app_spec) = (SELECT count(*) FROM mnf_app.app_spec), 'one row per request line';
    ASSERT NOT EXISTS (SELECT 1 FROM mnf_app.v_app_spec v JOIN mnf_app.app_spec a ON a.id = v.id
                        WHERE v.cnt_done <> a.cnt - a.done OR v.sum_all <> a.cnt
                           OR v.stk_gds <> (SELECT coalesce(sum(count - reserve), 0) FROM stk_stocks.stock WHERE id_ii = a.id_gds)),
           'quantities and free stock of the material';
END $$;

-- New catalogue rows, operations and requests appear in the report tables at once.
insert into cmn_inventory_items.inventory_items(marka, id_nom, massa,id_type, width, thick, ral, id_msm, ral_cons,massa_kg)VALUES('Полка ПС-1000' , 5, 1, 2, 1000, 0.8, 1::t_boolean, 4, 0.15, 3.9);
insert into mnf_operation.operation_type(s_caption, s_description)VALUES('Сборка' ,'');
INSERT INTO mnf_app.app_doc(id_jur_person, id_person, d_mnf, d_out)VALUES(1, 23, '20.12.2026', '25.12.2026');
DO $$
DECLARE v_item int := (SELECT max(id) FROM cmn_inventory_items.inventory_items);
BEGIN
    ASSERT (SELECT (marka, nom, massa) = ('Полка ПС-1000', 'Полка ПС-1000', 3.9) FROM accounts_dep.inventory_items WHERE id = v_item);
    ASSERT NOT EXISTS (SELECT id FROM cmn_inventory_items.inventory_items WHERE id <> 0
                       EXCEPT SELECT id FROM accounts_dep.inventory_items), 'every item';
    ASSERT NOT EXISTS (SELECT o.id, o.id_type, o.id_state FROM mnf_operation.operation o
                       EXCEPT SELECT id, vid, naimen FROM accounts_dep.oper), 'every operation with its kind';
    ASSERT NOT EXISTS (SELECT id, s_caption FROM mnf_operation.operation_type
                       EXCEPT SELECT id, vid FROM accounts_dep.vid_oper), 'every operation type';
    ASSERT NOT EXISTS (SELECT id, id::text FROM mnf_app.app_doc EXCEPT SELECT id, s_number FROM mnf_doc.doc), 'every request number';
END $$;

-- The reports of the previous month lose no work record: every report
-- counts all of them, the request report including the sub-request № 2.
SELECT to_char(date_trunc('month', current_date) - interval '1 month', 'DD.MM.YYYY') AS d1,
       to_char(date_trunc('month', current_date), 'DD.MM.YYYY') AS d2 \gset
SELECT sum(kol_vo - brak) AS paid, sum(kol_vo) AS made FROM accounts_dep.smena WHERE data < :'d2' AND data >= :'d1' \gset
SELECT sum(kolvo) AS r1 FROM (select person.s_caption fio, sum(smena.kol_vo-smena.brak) as kolvo,  sum((kol_vo-brak)*smena.cena) as summa,vid_oper.vid, inventory_items.nom, oper.naimen, color from cmn_contractor.person person,accounts_dep.smena,accounts_dep.inventory_items,accounts_dep.vid_oper, accounts_dep.oper where w_id=s_code::integer and inventory_items.id=smena.i_id and vid_oper.id=oper.vid and oper.id=smena.o_id and smena.data<:'d2' and smena.data>=:'d1'  group by fio, inventory_items.nom, oper.naimen, vid_oper.vid, color order by fio, inventory_items.nom) r \gset
SELECT sum(kolvo) AS r2 FROM (select sum(smena.kol_vo-smena.brak) as kolvo, vid_oper.vid, inventory_items.nom, oper.naimen, color,  round((inventory_items.massa*sum(smena.kol_vo-smena.brak))::numeric,2) as mass from accounts_dep.smena,accounts_dep.inventory_items,accounts_dep.vid_oper, accounts_dep.oper where inventory_items.id=smena.i_id and vid_oper.id=oper.vid and oper.id=smena.o_id and smena.data<:'d2' and smena.data>=:'d1'  group by inventory_items.nom,color, oper.naimen, vid_oper.vid, inventory_items.massa order by inventory_items.nom) r \gset
SELECT sum(kolvo) AS r3 FROM (select s_caption fio, inventory_items.marka, vid_oper.vid, oper.naimen,  sum(smena.kol_vo) as kolvo, sum(smena.brak) as brk, sum((kol_vo-brak)* smena.cena) as summa, color, sum(prize*(kol_vo-brak)*cena/100) as s_prize  from cmn_contractor.person person,accounts_dep.inventory_items,accounts_dep.oper,accounts_dep.smena,accounts_dep.vid_oper where  smena.o_id=oper.id and smena.w_id=s_code::integer and smena.i_id=inventory_items.id  and smena.o_id=oper.id and w_id=s_code::integer and oper.vid=vid_oper.id  and smena.data<:'d2' and smena.data>=:'d1' group by fio, marka,  vid_oper.vid, oper.naimen, color order by fio, marka, vid_oper.vid, oper.naimen) r \gset
SELECT sum(kolvo) AS r4, count(*) FILTER (WHERE s_number = '2') AS sub_rows FROM (select inventory_items.marka, vid_oper.vid vid, oper.naimen, inventory_items.nom, sum(smena.kol_vo) as kolvo, sum(smena.brak) as brk,  sum((kol_vo-brak)*smena.cena) as summa, color, round((inventory_items.massa*sum(smena.kol_vo))::numeric,2) as mass, doc_in.s_number   from accounts_dep.inventory_items,accounts_dep.oper,accounts_dep.smena,accounts_dep.vid_oper, mnf_doc.doc doc_in where smena.o_id=oper.id and smena.i_id=inventory_items.id  and smena.o_id=oper.id and oper.vid=vid_oper.id and smena.data<:'d2' and  smena.data>=:'d1' and doc_in.id = smena.id_doc group by  s_number, inventory_items.nom, marka, vid_oper.vid, oper.naimen, color,massa  order by s_number, inventory_items.nom,marka, vid_oper.vid, oper.naimen) r \gset
SELECT pg_temp.check(:paid > 0 AND :r1 = :paid AND :r2 = :paid AND :r3 = :made AND :r4 = :made, 'report totals equal the work records') \g /dev/null
SELECT pg_temp.check(:sub_rows > 0, 'the sub-request is in the request report') \g /dev/null

-- The journal lists every work record of a day and shift.
SELECT count(*) AS listed FROM (select smena.id, smena.data, smena.smena, smena.i_id, smena.o_id, smena.w_id, smena.cena,person.s_caption fio, ii1.marka, ot.s_caption vid_oper, (SELECT (CASE id_state WHEN 0 THEN 'Готовая продукция' ELSE 'Заготовки' END)) as nmn, o.id, smena.kol_vo, smena.brak, round((kol_vo::numeric-brak::numeric)*smena.cena::numeric, 2) as summa, smena.prize,time, smena.ok, date(vvod) as vvod, smena.id_doc, smena.id_doc_item, smena.f_gds_qty_use, smena.id_gds_use, smena.id_cons_use, ii.marka as s_caption_color from cmn_contractor.person person,cmn_inventory_items.inventory_items ii1, mnf_operation.operation o,accounts_dep.smena, mnf_operation.operation_type ot, mnf_app.app_spec as2, cmn_inventory_items.inventory_items ii where smena.i_id=ii1.id and smena.o_id=o.id and ii.id = as2.id_ral and as2.id_ii = ii1.id and as2.id=smena.id_doc_item and o.id_type=ot.id and smena.smena=1 and smena.data=current_date and ok!='ta' and smena.w_id= person.id order by  ii1.marka, fio,ot.s_caption, o.id) j \gset
SELECT pg_temp.check(:listed > 0 AND :listed = (SELECT count(*) FROM accounts_dep.smena WHERE data = current_date AND smena = 1), 'today''s first shift in the journal') \g /dev/null
