-- template: qor_demo
-- Every query and statement text the client sends, with its placeholders
-- filled with plausible values, run one after another on the demo plant as
-- one login (the built-in one unless a file that includes this one
-- names another). A text that does not fit the schema, or that the login may
-- not send, stops the file at its line. One line per text: a new text is one
-- more line. Sections no window of a restricted role (acceptor, economist)
-- sends are sent as the built-in login in its run, between ordinary_only.psql
-- and back_to_login.psql, so that later sections find their rows.
-- Lines marked "(test ...)" only fetch ids of rows made by earlier lines.
\set ON_ERROR_STOP 1
\if :{?login}
\else
\set login sys
\set login_password plemzok
\set restricted false
\endif
\setenv PGPASSWORD :login_password
\c -reuse-previous=on - :login
SELECT set_config('qor.login', :'login', false) \g /dev/null
DO $$ BEGIN ASSERT session_user = current_setting('qor.login'), 'connected as the login'; END $$;
-- psqlODBC sends this on connect; the DMY order of the database must survive
SET DateStyle = 'ISO';
DO $$ BEGIN ASSERT '05.03.2024'::date = date '2024-03-05', 'dates must read as DD.MM.YYYY'; END $$;

-- version check
select * from ver;
select coalesce(has_function_privilege(to_regprocedure('public.register_build(integer,integer)'), 'EXECUTE'), false)::int as may_register;
\ir ordinary_only.psql
select public.register_build(20261205, 54879);
\ir back_to_login.psql

-- shared data sets
SELECT person.s_caption, s_second_name, s_first_name, s_third_name, b_employee, person.id, staff.s_caption s_staffpos, staff.id staff_id, dep.s_caption s_department, dep.id dep_id , roles.s_caption s_role, roles.id role_id FROM hrms_staffpos.staffpos staff, cmn_contractor.person person, cmn_department.department dep, adm_role.roles roles where person.b_employee = true and staff.id=person.id_staffpos and dep.id=person.id_department and roles.id = person.id_role order by s_caption;
select d.*, d1.s_caption s_parent from cmn_department.department d, cmn_department.v_department d1 where d.id_parent = d1.id order by s_caption;
SELECT s.*, d.s_caption s_dep FROM hrms_staffpos.staffpos s, cmn_department.department d where d.id=s.id_department order by s.s_caption;
select *, case when b_active then '+' else '-' end as yesno from adm_role.roles order by s_caption;
select jp.* from cmn_contractor.jur_person jp order by jp.s_caption;
select n.*, d.s_caption s_department from cmn_inventory_items.nomenclature n, cmn_department.department d where d.id=n.id_department order by s_caption;
select ii.*, (CASE ii.ral WHEN true THEN '+' END) as s_ral, it.s_caption as s_type, n.s_caption as s_nom, m.s_identification, (select count(pt.id) from mnf_proc_tech.proc_tech pt where pt.id_inventory_items = ii.id) as tp_cnt,pt2.id_gds, ii2.marka as s_caption_gds from cmn_inventory_items.inventory_items ii left join cmn_inventory_items.ii_type it on ii.id_type = it.id left join cmn_inventory_items.nomenclature n on ii.id_nom = n.id left join cmn_msm.msm m on m.id = ii.id_msm left join mnf_proc_tech.proc_tech pt2 on ii.id=pt2.id_inventory_items left join cmn_inventory_items.inventory_items ii2 on ii2.id=pt2.id_gds where ii.id<>0 order by ii.marka;
select * from cmn_msm.msm;
select * from mnf_operation.operation_type order by s_caption;
select (case when sum(o.price) is null then 0 else sum(o.price) end) as full_price, pt.id, pt.s_caption, ii.marka as s_ii, pt.id_inventory_items, pt.id_gds, ii2.marka s_gds from mnf_proc_tech.proc_tech pt left outer join mnf_operation.operation o on pt.id = o.id_proc_tech left join cmn_inventory_items.inventory_items ii on ii.id = pt.id_inventory_items left join cmn_inventory_items.inventory_items ii2 on ii2.id = pt.id_gds group by pt.id, ii.marka, ii2.marka order by s_ii;
select distinct o.*, ot.s_caption s_type, ii.marka, os.s_caption s_state from mnf_operation.operation o, mnf_operation.operation_type ot, cmn_inventory_items.inventory_items ii, mnf_operation.operation_state os where ii.id=o.id_inventory_items and ot.id = o.id_type and o.id_proc_tech = 5 and os.id = o.id_state order by orderby;
select s.*, (s.count-s.reserve) as balance, ii.marka as ii_caption, d.s_caption d_caption from stk_stocks.stock s, cmn_inventory_items.inventory_items ii, cmn_department.department d where s.id_ii = ii.id and s.id_stock =d.id and (d."type" =2 or d."type" =1);
select si.*, jp.s_full_caption as jp_caption, d.s_caption as dep_caption, (select count(si2.id) from stk_stocks.spec_in si2 where si2.accept = false and si.id=si2.id_stock_in) as cnt_accept from stk_stocks.stock_in si, cmn_contractor.jur_person jp, cmn_department.department d where si.id_jur_pers = jp.id and si.id_department = d.id and d."type" <>0 group by si.id, jp.s_full_caption, d.s_caption order by si.date_in desc, si.id;
SELECT ad.*, jp.s_full_caption s_jp_caption, p.s_caption s_person_caption, jp.id as id_jp, case when ad.state=0 then 'Оформление' when ad.state=1 then 'Отгружено' else '' end as s_state FROM mnf_app.app_doc ad, cmn_contractor.jur_person jp, cmn_contractor.person p where ad.id_jur_person = jp.id and ad.id_person = p.id and ad.id_app_doc =0 order by d_date DESC;
SELECT distinct as1.id, case when ad1.id isnull then '' else 'В работе' end as id_ad, case when ps.id isnull then '' else 'В закупке' end as id_ps, as1.cnt-as1.done as cnt_done, as1.cnt, as1.done, as1.id_ii, as1.price, ii.marka ii_s_caption, m.s_identification as msm_s_caption, as1.id_app_doc, ii.ral_cons, as1.job_price, as1.gds_price, as1.cost_price, (ii.ral_cons*as1.cnt)::t_money as ral_need, ii2.marka as ral_s_caption, (ii.massa*as1.cnt)::t_money as gds_need, ii1.marka as gds_s_caption, ii1.id as id_gds, ii1.id_type as id_type_gds, case when ad.id_app_doc=0 then NULL else ad.id_app_doc end as ad_id_app_doc, ad.d_mnf, ad.d_out, ad.id_jur_person, ad.id_person,ad.id_app_spec, (select COALESCE(sum(distinct s.count-s.reserve),0) as stk_gds from stk_stocks.stock s, mnf_proc_tech.proc_tech pt where s.id_ii = pt.id_gds and pt.id_inventory_items = ii.id), (select coalesce(sum(distinct s.count-s.reserve),0) as stk_ral from stk_stocks.stock s, mnf_proc_tech.proc_tech pt where s.id_ii = as1.id_ral), case when as1.accept then 'Да' else 'Нет' end as yesno,as1.accept, (ii.massa)::t_money as massa_1gds, as1.id_ral, case when as1.accept_stock=2 then 'Да' else 'Нет' end as yesno_stk,as1.accept_stock, as1.state, case when as1.state=0 then 'Оформление' when as1.state=1 then 'Склад' when as1.state=2 then 'Пр-во' when as1.state=3 then 'Готово' when as1.state=4 then 'Отгрузка' when as1.state=5 then 'Отгружено' else '' end as s_state FROM cmn_inventory_items.inventory_items ii, cmn_msm.msm m, cmn_inventory_items.inventory_items ii1, mnf_proc_tech.proc_tech pt left join mnf_app.app_spec as1 on as1.id_ii = 15 left join mnf_app.app_doc ad on ad.id = as1.id_app_doc left join cmn_inventory_items.inventory_items ii2 on ii2.id = as1.id_ral left join mnf_app.app_doc ad1 on ad1.id_app_spec = as1.id left join stk_purchase.purchase_spec ps on ps.id_app_spec = as1.id where m.id = ii.id_msm and pt.id_inventory_items = ii.id and ii.id = 15 and ii1.id=pt.id_gds order by as1.accept, as1.id_app_doc, as1.id;
SELECT ii.marka, ii.id as ii_id, ii.id_nom, d.s_caption , id_stock_out, id_stock, cnt_gds, d_datetime, so.accept, so.id, so.id_app_doc, m.s_identification as msm_caption, as2.id_ral, case when so.accept then 'Да' else 'Нет' end as yesno, id_app_spec, ii.ral_cons, so.price, so.price*so.cnt_gds::t_money as all_price_gds FROM stk_stocks.spec_out so, cmn_inventory_items.inventory_items ii, cmn_msm.msm m, cmn_department.department d, mnf_app.app_spec as2 where ii.id = so.id_gds and ii.id_msm = m.id and d.id = so.id_stock and as2.id=id_app_spec order by so.accept, id_app_spec, ii.marka;
select smena.id, smena.data, smena.smena, smena.i_id, smena.o_id, smena.w_id, smena.cena,person.s_caption fio, ii1.marka, ot.s_caption vid_oper, (SELECT (CASE id_state WHEN 0 THEN 'Готовая продукция' ELSE 'Заготовки' END)) as nmn, o.id, smena.kol_vo, smena.brak, round((kol_vo::numeric-brak::numeric)*smena.cena::numeric, 2) as summa, smena.prize,time, smena.ok, date(vvod) as vvod, smena.id_doc, smena.id_doc_item, smena.f_gds_qty_use, smena.id_gds_use, smena.id_cons_use, ii.marka as s_caption_color from cmn_contractor.person person,cmn_inventory_items.inventory_items ii1, mnf_operation.operation o,accounts_dep.smena, mnf_operation.operation_type ot, mnf_app.app_spec as2, cmn_inventory_items.inventory_items ii where smena.i_id=ii1.id and smena.o_id=o.id and ii.id = as2.id_ral and as2.id_ii = ii1.id and as2.id=smena.id_doc_item and o.id_type=ot.id and smena.smena=1 and smena.data='05.12.2026' and ok!='ta' and smena.w_id= person.id order by ii1.marka, fio,ot.s_caption, o.id;
select smena.id, smena.data, smena.smena, smena.i_id, smena.o_id, smena.w_id, smena.cena,person.s_caption fio, ii1.marka, ot.s_caption vid_oper, (SELECT (CASE id_state WHEN 0 THEN 'Готовая продукция' ELSE 'Заготовки' END)) as nmn, o.id, smena.kol_vo, smena.brak, round((kol_vo::numeric-brak::numeric)*smena.cena::numeric, 2) as summa, smena.prize,time, smena.ok, date(vvod) as vvod, smena.id_doc, smena.id_doc_item, smena.f_gds_qty_use, smena.id_gds_use, smena.id_cons_use, ii.marka as s_caption_color from cmn_contractor.person person,cmn_inventory_items.inventory_items ii1, mnf_operation.operation o,accounts_dep.smena, mnf_operation.operation_type ot, mnf_app.app_spec as2, cmn_inventory_items.inventory_items ii where smena.i_id=ii1.id and smena.o_id=o.id and ii.id = as2.id_ral and as2.id_ii = ii1.id and as2.id=smena.id_doc_item and o.id_type=ot.id and smena.smena=2 and smena.data='05.12.2026' and ok!='ta' and smena.w_id= person.id order by ii1.marka, fio,ot.s_caption, o.id;
select smena.id, smena.data, smena.smena, smena.i_id, smena.o_id, smena.w_id, smena.cena,person.s_caption fio, ii1.marka, ot.s_caption vid_oper, (SELECT (CASE id_state WHEN 0 THEN 'Готовая продукция' ELSE 'Заготовки' END)) as nmn, o.id, smena.kol_vo, smena.brak, round((kol_vo::numeric-brak::numeric)*smena.cena::numeric, 2) as summa, smena.prize,time, smena.ok, date(vvod) as vvod, smena.id_doc, smena.id_doc_item, smena.f_gds_qty_use, smena.id_gds_use, smena.id_cons_use, ii.marka as s_caption_color from cmn_contractor.person person,cmn_inventory_items.inventory_items ii1, mnf_operation.operation o,accounts_dep.smena, mnf_operation.operation_type ot, mnf_app.app_spec as2, cmn_inventory_items.inventory_items ii where smena.i_id=ii1.id and smena.o_id=o.id and ii.id = as2.id_ral and as2.id_ii = ii1.id and as2.id=smena.id_doc_item and o.id_type=ot.id and smena.smena=3 and smena.data='05.12.2026' and ok!='ta' and smena.w_id= person.id order by ii1.marka, fio,ot.s_caption, o.id;
select smena.id, smena.data, smena.smena, smena.i_id, smena.o_id, smena.w_id, smena.cena,person.s_caption fio, ii1.marka, ot.s_caption vid_oper, (SELECT (CASE id_state WHEN 0 THEN 'Готовая продукция' ELSE 'Заготовки' END)) as nmn, o.id, smena.kol_vo, smena.brak, round((kol_vo::numeric-brak::numeric)*smena.cena::numeric, 2) as summa, smena.prize,time, smena.ok, date(vvod) as vvod, smena.id_doc, smena.id_doc_item, smena.f_gds_qty_use, smena.id_gds_use, smena.id_cons_use, ii.marka as s_caption_color from cmn_contractor.person person,cmn_inventory_items.inventory_items ii1, mnf_operation.operation o,accounts_dep.smena, mnf_operation.operation_type ot, mnf_app.app_spec as2, cmn_inventory_items.inventory_items ii where smena.i_id=ii1.id and smena.o_id=o.id and ii.id = as2.id_ral and as2.id_ii = ii1.id and as2.id=smena.id_doc_item and o.id_type=ot.id and smena.smena=4 and smena.data='05.12.2026' and ok!='ta' and smena.w_id= person.id order by ii1.marka, fio,ot.s_caption, o.id;
select person.s_caption fio, h_tabel.*,(d1+d2+d3+d4+d5+d6+d7+d8+d9+d10+d11 +d12+d13+d14+d15+d16+d17+d18+d19+d20+d21+d22+d23+d24+d25 +d26+d27+d28+d29+d30+d31) as summ from accounts_dep.h_tabel, cmn_contractor.person where h_tabel.w_id=person.s_code::integer and h_tabel.smena=1 and month=11 and year=2026 order by fio;
select person.s_caption fio, h_tabel.*,(d1+d2+d3+d4+d5+d6+d7+d8+d9+d10+d11 +d12+d13+d14+d15+d16+d17+d18+d19+d20+d21+d22+d23+d24+d25 +d26+d27+d28+d29+d30+d31) as summ from accounts_dep.h_tabel, cmn_contractor.person where h_tabel.w_id=person.s_code::integer and h_tabel.smena=2 and month=11 and year=2026 order by fio;
select person.s_caption fio, h_tabel.*,(d1+d2+d3+d4+d5+d6+d7+d8+d9+d10+d11 +d12+d13+d14+d15+d16+d17+d18+d19+d20+d21+d22+d23+d24+d25 +d26+d27+d28+d29+d30+d31) as summ from accounts_dep.h_tabel, cmn_contractor.person where h_tabel.w_id=person.s_code::integer and h_tabel.smena=3 and month=11 and year=2026 order by fio;

-- item catalogue
\ir ordinary_only.psql
select ii.*, (CASE ral WHEN true THEN '+' END) as s_ral, it.s_caption as s_type, n.s_caption as s_nom, m.s_identification, (select count(pt.id) from mnf_proc_tech.proc_tech pt where pt.id_inventory_items = ii.id) as tp_cnt from cmn_inventory_items.inventory_items ii left join cmn_inventory_items.ii_type it on ii.id_type = it.id left join cmn_inventory_items.nomenclature n on ii.id_nom = n.id left join cmn_msm.msm m on m.id = ii.id_msm where ii.id_type <> -1;
select count(*) as cnt from mnf_proc_tech.proc_tech pt where pt.id_inventory_items = 15;
select * from cmn_inventory_items.nomenclature order by s_caption;
select * from cmn_inventory_items.ii_type;
insert into cmn_inventory_items.inventory_items(marka, id_nom, massa,id_type, width, thick, ral, id_msm, ral_cons,massa_kg)VALUES('Полка усиленная ПС-800У' , 5, 1, 2, 800, 1.0, 1::t_boolean, 4, 0.14, 3.6);
-- (test: id of the row just made)
SELECT max(id) AS v_item_a FROM cmn_inventory_items.inventory_items \gset
insert into cmn_inventory_items.inventory_items(marka, id_nom, massa,id_type, width, thick, ral, id_msm, ral_cons,massa_kg)VALUES('Проба' , 0, 0, 0, 0, 0, 0::t_boolean, 1, 0, 0);
-- (test: id of the row just made)
SELECT max(id) AS v_item_b FROM cmn_inventory_items.inventory_items \gset
UPDATE cmn_inventory_items.inventory_items SET marka='Полка усиленная ПС-800У', massa=1, id_nom=5, id_type=2, width=800, thick=1.2, ral=1::t_boolean, id_msm=4, ral_cons=0.15, massa_kg=3.8 where id=:v_item_a;
delete from cmn_inventory_items.inventory_items where id=:v_item_b;

-- nomenclature kinds
select n.*, d.s_caption s_department from cmn_inventory_items.nomenclature n, cmn_department.department d where d.id=n.id_department order by s_caption;
select * from cmn_department.department order by s_caption;
insert into cmn_inventory_items.nomenclature(s_caption, id_department)VALUES('Комплектующие стеллажей' ,8);
-- (test: id of the row just made)
SELECT max(id) AS v_nom_a FROM cmn_inventory_items.nomenclature \gset
insert into cmn_inventory_items.nomenclature(s_caption, id_department)VALUES('Прочее' ,0);
-- (test: id of the row just made)
SELECT max(id) AS v_nom_b FROM cmn_inventory_items.nomenclature \gset
UPDATE cmn_inventory_items.nomenclature SET s_caption='Комплектующие', id_department=8 where id=:v_nom_a;
delete from cmn_inventory_items.nomenclature where id=:v_nom_b;

-- tech processes and operations
select (case when sum(o.price) is null then 0 else sum(o.price) end) as full_price, pt.id, pt.s_caption, ii.marka as s_ii, pt.id_inventory_items, pt.id_gds, ii2.marka s_gds from mnf_proc_tech.proc_tech pt left outer join mnf_operation.operation o on pt.id = o.id_proc_tech left join cmn_inventory_items.inventory_items ii on ii.id = pt.id_inventory_items left join cmn_inventory_items.inventory_items ii2 on ii2.id = pt.id_gds group by pt.id, ii.marka, ii2.marka order by s_ii;
select ii.*, (CASE ii.ral WHEN true THEN 'Да' END) as s_ral, it.s_caption as s_type, n.s_caption as s_nom, s_identification,(select count(pt.id) from  mnf_proc_tech.proc_tech pt where pt.id_inventory_items = ii.id) as tp_cnt, pt2.id_gds, ii2.marka as s_caption_gds  from cmn_inventory_items.inventory_items ii left join cmn_inventory_items.ii_type it on ii.id_type = it.id left join cmn_inventory_items.nomenclature n on ii.id_nom = n.id left join  cmn_msm.msm m on m.id = ii.id_msm left join mnf_proc_tech.proc_tech pt2 on ii.id=pt2.id_inventory_items left join cmn_inventory_items.inventory_items ii2 on ii2.id=pt2.id_gds where ii.id_type <> 0;
select ii.*, (CASE ii.ral WHEN true THEN 'Да' END) as s_ral, it.s_caption as s_type, n.s_caption as s_nom, s_identification, (select count(pt.id) from  mnf_proc_tech.proc_tech pt where pt.id_inventory_items = ii.id) as tp_cnt, pt2.id_gds, ii2.marka as s_caption_gds  from cmn_inventory_items.inventory_items ii left join cmn_inventory_items.ii_type it on ii.id_type = it.id left join cmn_inventory_items.nomenclature n on ii.id_nom = n.id left join  cmn_msm.msm m on m.id = ii.id_msm left join mnf_proc_tech.proc_tech pt2 on ii.id=pt2.id_inventory_items left join cmn_inventory_items.inventory_items ii2 on ii2.id=pt2.id_gds where ii.id_type <> 1 and ii.id_type <> 3;
select ii.*, (CASE ii.ral WHEN true THEN 'Да' END) as s_ral, it.s_caption as s_type, n.s_caption as s_nom, s_identification,(select count(pt.id) from  mnf_proc_tech.proc_tech pt where pt.id_inventory_items = ii.id) as tp_cnt, pt2.id_gds, ii2.marka as s_caption_gds  from cmn_inventory_items.inventory_items ii left join cmn_inventory_items.ii_type it on ii.id_type = it.id left join cmn_inventory_items.nomenclature n on ii.id_nom = n.id left join  cmn_msm.msm m on m.id = ii.id_msm left join mnf_proc_tech.proc_tech pt2 on ii.id=pt2.id_inventory_items left join cmn_inventory_items.inventory_items ii2 on ii2.id=pt2.id_gds where ii.id_type <> -1;
insert into mnf_proc_tech.proc_tech(s_caption, id_inventory_items, id_gds)VALUES('Кронштейн КР-250 (сварной)' ,17 ,13);
SELECT pg_sequence_last_value('mnf_proc_tech.proc_tech_id_seq') as max_id \gset v_tp_
UPDATE mnf_proc_tech.proc_tech SET s_caption='Кронштейн КР-250 сварной', id_inventory_items=17, id_gds=13 where id=:v_tp_max_id;
select * from mnf_operation.operation_state;
select (case when max(o.orderby) is null then 0 else max(o.orderby) end) +1 as orderby from mnf_operation.operation o where o.id_proc_tech=:v_tp_max_id;
INSERT INTO mnf_operation.operation(id_type, id_state, price, id_inventory_items, id_proc_tech, orderby)VALUES(4,0 ,4.25, 17, :v_tp_max_id, 1);
INSERT INTO mnf_operation.operation(id_type, id_state, price, id_inventory_items, id_proc_tech, orderby)VALUES(8,0 ,0.8, 17, :v_tp_max_id, 2);
-- (test: id of the row just made)
SELECT max(id) AS v_op FROM mnf_operation.operation \gset
select distinct o.*, ot.s_caption s_type, ii.marka, os.s_caption s_state from mnf_operation.operation o, mnf_operation.operation_type ot, cmn_inventory_items.inventory_items ii, mnf_operation.operation_state os where ii.id=o.id_inventory_items and ot.id = o.id_type and o.id_proc_tech = :v_tp_max_id and os.id = o.id_state order by orderby;
select sum(o.price) as full_price from mnf_operation.operation o where o.id_proc_tech = :v_tp_max_id;
UPDATE mnf_operation.operation SET id_type=5, id_state=0, price=1.5, id_inventory_items=17, orderby=2 WHERE id=:v_op;
delete from mnf_operation.operation where id=:v_op;
delete from mnf_proc_tech.proc_tech where id=:v_tp_max_id;

-- operation types
select * from mnf_operation.operation_type order by s_caption;
insert into mnf_operation.operation_type(s_caption, s_description)VALUES('Сборка' ,'Сборка стеллажей на объекте');
-- (test: id of the row just made)
SELECT max(id) AS v_ot FROM mnf_operation.operation_type \gset
UPDATE mnf_operation.operation_type SET s_caption='Монтаж', s_description='' where id=:v_ot;
delete from mnf_operation.operation_type where id=:v_ot;
\ir back_to_login.psql

-- production journal
select smena.id, smena.data, smena.smena, smena.i_id, smena.o_id, smena.w_id, smena.cena,person.s_caption fio, ii1.marka, ot.s_caption vid_oper, (SELECT (CASE id_state WHEN 0 THEN 'Готовая продукция' ELSE 'Заготовки' END)) as nmn, o.id, smena.kol_vo, smena.brak, round((kol_vo::numeric-brak::numeric)*smena.cena::numeric, 2) as summa, smena.prize,time, smena.ok, date(vvod) as vvod, smena.id_doc, smena.id_doc_item, smena.f_gds_qty_use, smena.id_gds_use, smena.id_cons_use, ii.marka as s_caption_color from cmn_contractor.person person,cmn_inventory_items.inventory_items ii1, mnf_operation.operation o,accounts_dep.smena, mnf_operation.operation_type ot, mnf_app.app_spec as2, cmn_inventory_items.inventory_items ii where smena.i_id=ii1.id and smena.o_id=o.id and ii.id = as2.id_ral and as2.id_ii = ii1.id and as2.id=smena.id_doc_item and o.id_type=ot.id and smena.smena=1 and smena.data='05.12.2026' and ok!='ta' and smena.w_id= person.id order by  ii1.marka, fio,ot.s_caption, o.id;
select smena.id, smena.data, smena.smena, smena.i_id, smena.o_id, smena.w_id, smena.cena,person.s_caption fio, ii1.marka, ot.s_caption vid_oper, (SELECT (CASE id_state WHEN 0 THEN 'Готовая продукция' ELSE 'Заготовки' END)) as nmn, o.id, smena.kol_vo, smena.brak, round((kol_vo::numeric-brak::numeric)*smena.cena::numeric, 2) as summa, smena.prize,time, smena.ok, date(vvod) as vvod, smena.id_doc, smena.id_doc_item, smena.f_gds_qty_use, smena.id_gds_use, smena.id_cons_use, ii.marka as s_caption_color from cmn_contractor.person person,cmn_inventory_items.inventory_items ii1, mnf_operation.operation o,accounts_dep.smena, mnf_operation.operation_type ot, mnf_app.app_spec as2, cmn_inventory_items.inventory_items ii where smena.i_id=ii1.id and smena.o_id=o.id and ii.id = as2.id_ral and as2.id_ii = ii1.id and as2.id=smena.id_doc_item and o.id_type=ot.id and smena.smena=2 and smena.data='05.12.2026' and ok!='ta' and smena.w_id= person.id order by  ii1.marka, fio,ot.s_caption, o.id;
select smena.id, smena.data, smena.smena, smena.i_id, smena.o_id, smena.w_id, smena.cena,person.s_caption fio, ii1.marka, ot.s_caption vid_oper, (SELECT (CASE id_state WHEN 0 THEN 'Готовая продукция' ELSE 'Заготовки' END)) as nmn, o.id, smena.kol_vo, smena.brak, round((kol_vo::numeric-brak::numeric)*smena.cena::numeric, 2) as summa, smena.prize,time, smena.ok, date(vvod) as vvod, smena.id_doc, smena.id_doc_item, smena.f_gds_qty_use, smena.id_gds_use, smena.id_cons_use, ii.marka as s_caption_color from cmn_contractor.person person,cmn_inventory_items.inventory_items ii1, mnf_operation.operation o,accounts_dep.smena, mnf_operation.operation_type ot, mnf_app.app_spec as2, cmn_inventory_items.inventory_items ii where smena.i_id=ii1.id and smena.o_id=o.id and ii.id = as2.id_ral and as2.id_ii = ii1.id and as2.id=smena.id_doc_item and o.id_type=ot.id and smena.smena=3 and smena.data='05.12.2026' and ok!='ta' and smena.w_id= person.id order by  ii1.marka, fio,ot.s_caption, o.id;
select smena.id, smena.data, smena.smena, smena.i_id, smena.o_id, smena.w_id, smena.cena,person.s_caption fio, ii1.marka, ot.s_caption vid_oper, (SELECT (CASE id_state WHEN 0 THEN 'Готовая продукция' ELSE 'Заготовки' END)) as nmn, o.id, smena.kol_vo, smena.brak, round((kol_vo::numeric-brak::numeric)*smena.cena::numeric, 2) as summa, smena.prize,time, smena.ok, date(vvod) as vvod, smena.id_doc, smena.id_doc_item, smena.f_gds_qty_use, smena.id_gds_use, smena.id_cons_use, ii.marka as s_caption_color from cmn_contractor.person person,cmn_inventory_items.inventory_items ii1, mnf_operation.operation o,accounts_dep.smena, mnf_operation.operation_type ot, mnf_app.app_spec as2, cmn_inventory_items.inventory_items ii where smena.i_id=ii1.id and smena.o_id=o.id and ii.id = as2.id_ral and as2.id_ii = ii1.id and as2.id=smena.id_doc_item and o.id_type=ot.id and smena.smena=4 and smena.data='05.12.2026' and ok!='ta' and smena.w_id= person.id order by  ii1.marka, fio,ot.s_caption, o.id;

-- work record entry and brigade split (line 4: brackets, deburring)
\ir ordinary_only.psql
SELECT sum(as1.cnt-as1.done) as cnt_done, sum(as1.cnt) as sum_all, sum(as1.done) as done, id_ii, ii.marka as ii_s_caption, m.s_identification as msm_s_caption, format('%s - %s %s'::text, ii.marka, sum(as1.cnt-as1.done)::numeric(10,2), m.s_identification) AS s_full_caption FROM mnf_app.app_spec as1, cmn_inventory_items.inventory_items ii, cmn_msm.msm m  where id_ii = ii.id and m.id = ii.id_msm and as1.state=2 group by id_ii, ii.marka, m.s_identification ;
SELECT as1.id_app_doc, as1.id as id_app_spec, (as1.cnt-as1.done) as cnt_done, (as1.cnt) as sum_all, (as1.done) as done, id_ii, ii.marka as ii_s_caption, m.s_identification as msm_s_caption, format('%s - %s %s, Заявка №%s от %s'::text, ii.marka, (as1.cnt-as1.done)::numeric(10,2), m.s_identification, ad.id, to_char(ad.d_date, 'dd.mm.yyyy')) AS s_full_caption, as1.id_ral from mnf_app.app_doc ad, mnf_app.app_spec as1, cmn_inventory_items.inventory_items ii, cmn_msm.msm m  where id_ii = ii.id and m.id = ii.id_msm and as1.state=2 and  ad.id=as1.id_app_doc  and ii.id=17;
select to2.*,ot.s_caption as vid_oper, o.price, pt.id_gds from mnf_proc_tech.tp_operation to2 left join  mnf_operation.operation o on o.id=to2.operation_id left join mnf_operation.operation_type ot on ot.id = o.id_type left join mnf_proc_tech.proc_tech pt on pt.id = to2.tp_id where to2.app_spec_id =4 and to2.cnt> to2.done order by to2.orderby;
select o.*, ii.marka, ii.id as id_gds, (select ii1.massa*10 from cmn_inventory_items.inventory_items ii1 where ii1.id = pt.id_inventory_items)::t_money as massa, (select ral_cons*10 from cmn_inventory_items.inventory_items ii1 where ii1.id = pt.id_inventory_items)::t_money as ral_cons from mnf_operation.operation o, mnf_proc_tech.proc_tech pt, cmn_inventory_items.inventory_items ii where o.id_proc_tech = pt.id and o.id = 21 and ii.id = pt.id_gds;
select * from stk_stocks.spec_out so where id_gds =13 and id_app_spec=4;
select * from stk_stocks.spec_out so where id_gds =10 and id_app_spec=4;
UPDATE mnf_app.app_spec SET done=done+10 WHERE id=4;
UPDATE mnf_proc_tech.tp_operation SET done=done+10 WHERE app_spec_id=4 and tp_id=7 and operation_id=21;
UPDATE stk_stocks.stock SET reserve=reserve-10.0000, count=count-10.0000 WHERE id_ii=13 AND id_stock=7;
UPDATE stk_stocks.stock SET reserve=reserve-0.3000, count=count-0.3000 WHERE id_ii=10 AND id_stock=6;
insert into accounts_dep.SMENA(w_id, i_id, o_id, cena, kol_vo, brak, data, smena, color, time, vvod,ok, prize, id_doc, id_doc_item, f_gds_qty_use, id_gds_use, id_cons_use) values(11, 17, 21, 1.5,10, 0, to_date('15.01.2030', 'DD.MM.YYYY HH24:MI:SS'), 1, 0, 8, now(), 'no', 0, 3, 4, 0, 13, 0) returning id \gset v_s_
select count(w_id) as cnt from accounts_dep.h_tabel where w_id=11 and smena=1 and month=1 and year=2030;
select sum(time) as tim from accounts_dep.smena where w_id=11 and smena=1 and data=to_date('15.01.2030', 'DD.MM.YYYY') group by w_id, smena, data;
insert into accounts_dep.h_tabel(smena, w_id, month, year, d15) values(1, 11, 1, 2030, 8);
update accounts_dep.h_tabel set d15=8 where w_id=11 and smena=1 and month=1 and year=2030;
insert into accounts_dep.person_temp(id_smena, id_person) values(:v_s_id,12);
insert into accounts_dep.person_temp(id_smena, id_person) values(:v_s_id,16);
-- (test: id of the row just made)
SELECT max(id) AS v_pt FROM accounts_dep.person_temp \gset
select person_temp.id ,person.s_caption as s_caption from accounts_dep.person_temp person_temp inner join cmn_contractor.person person on person.id = person_temp.id_person where person_temp.id_smena = :v_s_id;
delete from accounts_dep.person_temp where id=:v_pt;
select accounts_dep.divide_between_person(:v_s_id);
delete from accounts_dep.person_temp where id_smena = :v_s_id;
select mnf_app.ins_app_spec(17,2.5,3, 10,13, 115.0000, 71.8000,1) \gset v_e_
UPDATE mnf_app.app_spec SET done=done+2.5 WHERE id=:v_e_ins_app_spec;
UPDATE mnf_proc_tech.tp_operation SET done=done+2.5 WHERE app_spec_id=:v_e_ins_app_spec and tp_id=7 and operation_id=21;
UPDATE mnf_app.app_spec SET done=done+10 WHERE id=4;
UPDATE mnf_proc_tech.tp_operation SET done=done+10 WHERE app_spec_id=4 and tp_id=7 and operation_id=21;
SELECT sum(as1.cnt-as1.done) as cnt_done FROM mnf_app.app_spec as1  where id = 4;
select to2.*,ot.s_caption, o.price  from mnf_proc_tech.tp_operation to2 left join  mnf_operation.operation o on o.id=to2.operation_id left join mnf_operation.operation_type ot on ot.id = o.id_type where to2.app_spec_id =4 and to2.cnt> to2.done order by to2.orderby;
UPDATE mnf_app.app_spec SET done=0 WHERE id=4;
UPDATE mnf_app.app_spec SET done=0 WHERE id=:v_e_ins_app_spec;
UPDATE mnf_app.app_spec SET state=3 WHERE id=4;
UPDATE mnf_app.app_spec SET state=3 WHERE id=:v_e_ins_app_spec;
\ir back_to_login.psql

-- time sheet by shift
select person.s_caption fio, h_tabel.*,(d1+d2+d3+d4+d5+d6+d7+d8+d9+d10+d11 +d12+d13+d14+d15+d16+d17+d18+d19+d20+d21+d22+d23+d24+d25 +d26+d27+d28+d29+d30+d31) as summ from accounts_dep.h_tabel, cmn_contractor.person where h_tabel.w_id=person.s_code::integer and h_tabel.smena=1 and month=11 and year=2026 order by fio;
select person.s_caption fio, h_tabel.*,(d1+d2+d3+d4+d5+d6+d7+d8+d9+d10+d11 +d12+d13+d14+d15+d16+d17+d18+d19+d20+d21+d22+d23+d24+d25 +d26+d27+d28+d29+d30+d31) as summ from accounts_dep.h_tabel, cmn_contractor.person where h_tabel.w_id=person.s_code::integer and h_tabel.smena=2 and month=11 and year=2026 order by fio;
select person.s_caption fio, h_tabel.*,(d1+d2+d3+d4+d5+d6+d7+d8+d9+d10+d11 +d12+d13+d14+d15+d16+d17+d18+d19+d20+d21+d22+d23+d24+d25 +d26+d27+d28+d29+d30+d31) as summ from accounts_dep.h_tabel, cmn_contractor.person where h_tabel.w_id=person.s_code::integer and h_tabel.smena=3 and month=11 and year=2026 order by fio;
delete from accounts_dep.h_tabel where month=1 and year=2030;
 select smena, w_id, sum(time) as tim from accounts_dep.smena where data='15.1.2030' group by smena,w_id;
select count(w_id) as cnt from accounts_dep.h_tabel h_tabel where w_id=11 and smena=1 and month=1 and year=2030;
insert into accounts_dep.h_tabel(smena, w_id, month, year, d15) values(1, 11, 1, 2030, 8);
update accounts_dep.h_tabel set d15='8' where w_id=11 and smena=1 and month=1 and year=2030;
select person.s_caption fio,sum(d1) as sd1,sum(d2) as sd2,sum(d3) as sd3,sum(d4) as sd4, sum(d5) as sd5,sum(d6) as sd6,sum(d7) as sd7,sum(d8) as sd8,sum(d9) as sd9, sum(d10) as sd10,sum(d11) as sd11,sum(d12) as sd12,sum(d13) as sd13, sum(d14) as sd14,sum(d15) as sd15,sum(d16) as sd16,sum(d17) as sd17, sum(d18) as sd18,sum(d19) as sd19,sum(d20) as sd20,sum(d21) as sd21, sum(d22) as sd22,sum(d23) as sd23,sum(d24) as sd24,sum(d25) as sd25, sum(d26) as sd26,sum(d27) as sd27,sum(d28) as sd28,sum(d29) as sd29, sum(d30) as sd30,sum(d31) as sd31 from accounts_dep.h_tabel, cmn_contractor.person person where h_tabel.w_id=person.s_code::t_integer and month=11 and year=2026 group by fio order by fio;

-- monthly pay time sheets
select p.s_caption fio, p.id,h.i_type, (select sum(s.time) from accounts_dep.smena s where s.data<'01.12.2026' and s.data>='01.11.2026' and s.w_id=p.id) i_time, (select sum((s.kol_vo-s.brak)*s.cena)::numeric(10,2)from accounts_dep.smena s where s.data<'01.12.2026' and s.data>='01.11.2026' and s.w_id=p.id) f_price, (select case when coalesce(sum(s.time),0)::numeric(10,2)=0 then 0 else coalesce(sum((s.kol_vo-s.brak)*s.cena)/sum(time),0)::numeric(10,2) end from accounts_dep.smena s where s.data<'01.12.2026' and s.data>='01.11.2026' and s.w_id=p.id) average_price, sum(coalesce(h.d1,0)) d1, sum(coalesce(h.d2,0)) d2, sum(coalesce(h.d3,0)) d3, sum(coalesce(h.d4,0)) d4, sum(coalesce(h.d5,0)) d5, sum(coalesce(h.d6,0)) d6, sum(coalesce(h.d7,0)) d7, sum(coalesce(h.d8,0)) d8, sum(coalesce(h.d9,0)) d9, sum(coalesce(h.d10,0)) d10, sum(coalesce(h.d11,0)) d11, sum(coalesce(h.d12,0)) d12, sum(coalesce(h.d13,0)) d13, sum(coalesce(h.d14,0)) d14, sum(coalesce(h.d15,0)) d15, sum(coalesce(h.d16,0)) d16, sum(coalesce(h.d17,0)) d17, sum(coalesce(h.d18,0)) d18, sum(coalesce(h.d19,0)) d19, sum(coalesce(h.d20,0)) d20, sum(coalesce(h.d21,0)) d21, sum(coalesce(h.d22,0)) d22, sum(coalesce(h.d23,0)) d23, sum(coalesce(h.d24,0)) d24, sum(coalesce(h.d25,0)) d25, sum(coalesce(h.d26,0)) d26, sum(coalesce(h.d27,0)) d27, sum(coalesce(h.d28,0)) d28, sum(coalesce(h.d29,0)) d29, sum(coalesce(h.d30,0)) d30, sum(coalesce(h.d31,0)) d31 from  cmn_contractor.person p, accounts_dep.h_tabel h where h.year=2026 and h.month=11 and h.w_id=p.id and i_type=0 group by p.id, p.s_caption, h.i_type order by fio;
select p.s_caption fio, p.id,h.i_type, case when h.i_night=0 then 'дн.' else 'ноч.' end as s_night, h.i_night, (select sum(f.cnt) from accounts_dep.fatigue f where f.d_date<'01.12.2026' and f.d_date>='01.11.2026' and f.id_p=p.id and f.id_o=7777 and f.i_night=h.i_night) i_time, (select sum(f.cnt*f.price)::numeric(10,2) from accounts_dep.fatigue f where f.d_date<'01.12.2026' and f.d_date>='01.11.2026' and f.id_p=p.id and f.id_o=7777 and f.i_night=h.i_night) f_price, (select case when coalesce(sum(f.cnt),0)::numeric(10,2)=0 then 0 else coalesce(sum((f.cnt*f.price))/sum(f.cnt),0)::numeric(10,2) end  from accounts_dep.fatigue f where f.d_date<'01.12.2026' and f.d_date>='01.11.2026' and f.id_p=p.id and f.id_o=7777 and f.i_night=h.i_night) average_price, sum(coalesce(h.d1,0)) d1, sum(coalesce(h.d2,0)) d2, sum(coalesce(h.d3,0)) d3, sum(coalesce(h.d4,0)) d4, sum(coalesce(h.d5,0)) d5, sum(coalesce(h.d6,0)) d6, sum(coalesce(h.d7,0)) d7, sum(coalesce(h.d8,0)) d8, sum(coalesce(h.d9,0)) d9, sum(coalesce(h.d10,0)) d10, sum(coalesce(h.d11,0)) d11, sum(coalesce(h.d12,0)) d12, sum(coalesce(h.d13,0)) d13, sum(coalesce(h.d14,0)) d14, sum(coalesce(h.d15,0)) d15, sum(coalesce(h.d16,0)) d16, sum(coalesce(h.d17,0)) d17, sum(coalesce(h.d18,0)) d18, sum(coalesce(h.d19,0)) d19, sum(coalesce(h.d20,0)) d20, sum(coalesce(h.d21,0)) d21, sum(coalesce(h.d22,0)) d22, sum(coalesce(h.d23,0)) d23, sum(coalesce(h.d24,0)) d24, sum(coalesce(h.d25,0)) d25, sum(coalesce(h.d26,0)) d26, sum(coalesce(h.d27,0)) d27, sum(coalesce(h.d28,0)) d28, sum(coalesce(h.d29,0)) d29, sum(coalesce(h.d30,0)) d30, sum(coalesce(h.d31,0)) d31 from  cmn_contractor.person p, accounts_dep.h_tabel h where h.year=2026 and h.month=11 and h.w_id=p.id and i_type=7777  group by p.id, p.s_caption, h.i_type, h.i_night order by fio;
select p.s_caption fio, p.id,h.i_type, case when h.i_night=0 then 'дн.' else 'ноч.' end as s_night, h.i_night, (select sum(f.cnt) from accounts_dep.fatigue f where f.d_date<'01.12.2026' and f.d_date>='01.11.2026' and f.id_p=p.id and f.id_o=7778 and f.i_night=h.i_night) i_time, (select sum(f.cnt*f.price)::numeric(10,2) from accounts_dep.fatigue f where f.d_date<'01.12.2026' and f.d_date>='01.11.2026' and f.id_p=p.id and f.id_o=7778 and f.i_night=h.i_night) f_price, (select case when coalesce(sum(f.cnt),0)::numeric(10,2)=0 then 0 else coalesce(sum((f.cnt*f.price))/sum(f.cnt),0)::numeric(10,2) end  from accounts_dep.fatigue f where f.d_date<'01.12.2026' and f.d_date>='01.11.2026' and f.id_p=p.id and f.id_o=7778 and f.i_night=h.i_night) average_price, sum(coalesce(h.d1,0)) d1, sum(coalesce(h.d2,0)) d2, sum(coalesce(h.d3,0)) d3, sum(coalesce(h.d4,0)) d4, sum(coalesce(h.d5,0)) d5, sum(coalesce(h.d6,0)) d6, sum(coalesce(h.d7,0)) d7, sum(coalesce(h.d8,0)) d8, sum(coalesce(h.d9,0)) d9, sum(coalesce(h.d10,0)) d10, sum(coalesce(h.d11,0)) d11, sum(coalesce(h.d12,0)) d12, sum(coalesce(h.d13,0)) d13, sum(coalesce(h.d14,0)) d14, sum(coalesce(h.d15,0)) d15, sum(coalesce(h.d16,0)) d16, sum(coalesce(h.d17,0)) d17, sum(coalesce(h.d18,0)) d18, sum(coalesce(h.d19,0)) d19, sum(coalesce(h.d20,0)) d20, sum(coalesce(h.d21,0)) d21, sum(coalesce(h.d22,0)) d22, sum(coalesce(h.d23,0)) d23, sum(coalesce(h.d24,0)) d24, sum(coalesce(h.d25,0)) d25, sum(coalesce(h.d26,0)) d26, sum(coalesce(h.d27,0)) d27, sum(coalesce(h.d28,0)) d28, sum(coalesce(h.d29,0)) d29, sum(coalesce(h.d30,0)) d30, sum(coalesce(h.d31,0)) d31 from  cmn_contractor.person p, accounts_dep.h_tabel h where h.year=2026 and h.month=11 and h.w_id=p.id and i_type=7778  group by p.id, p.s_caption, h.i_type, h.i_night order by fio;
select p.s_caption fio, p.id, coalesce((select sum(s.time) from accounts_dep.smena s where s.data<'01.12.2026' and s.data>='01.11.2026' and s.w_id=p.id),0)+ coalesce((select sum(f.cnt) from accounts_dep.fatigue f where f.d_date<'01.12.2026' and f.d_date>='01.11.2026' and f.id_p=p.id),0) i_time, coalesce((select sum((s.kol_vo-s.brak)*s.cena)::numeric(10,2)from accounts_dep.smena s where s.data<'01.12.2026' and s.data>='01.11.2026' and s.w_id=p.id),0)+  coalesce((select sum(f.cnt*f.price)::numeric(10,2)from accounts_dep.fatigue f where f.d_date<'01.12.2026' and f.d_date>='01.11.2026' and f.id_p=p.id),0) f_price, sum(coalesce(h.d1,0)) d1, sum(coalesce(h.d2,0)) d2, sum(coalesce(h.d3,0)) d3, sum(coalesce(h.d4,0)) d4, sum(coalesce(h.d5,0)) d5, sum(coalesce(h.d6,0)) d6, sum(coalesce(h.d7,0)) d7, sum(coalesce(h.d8,0)) d8, sum(coalesce(h.d9,0)) d9, sum(coalesce(h.d10,0)) d10, sum(coalesce(h.d11,0)) d11, sum(coalesce(h.d12,0)) d12, sum(coalesce(h.d13,0)) d13, sum(coalesce(h.d14,0)) d14, sum(coalesce(h.d15,0)) d15, sum(coalesce(h.d16,0)) d16, sum(coalesce(h.d17,0)) d17, sum(coalesce(h.d18,0)) d18, sum(coalesce(h.d19,0)) d19, sum(coalesce(h.d20,0)) d20, sum(coalesce(h.d21,0)) d21, sum(coalesce(h.d22,0)) d22, sum(coalesce(h.d23,0)) d23, sum(coalesce(h.d24,0)) d24, sum(coalesce(h.d25,0)) d25, sum(coalesce(h.d26,0)) d26, sum(coalesce(h.d27,0)) d27, sum(coalesce(h.d28,0)) d28, sum(coalesce(h.d29,0)) d29, sum(coalesce(h.d30,0)) d30, sum(coalesce(h.d31,0)) d31 from  cmn_contractor.person p, accounts_dep.h_tabel h where h.year=2026 and h.month=11 and h.w_id=p.id group by p.id, p.s_caption order by fio;
select distinct ht.year from accounts_dep.h_tabel ht order by year;
select sum(f.cnt*f.price)::numeric(100,2) as price from accounts_dep.fatigue f where f.d_date<'01.12.2026' and f.d_date>='01.11.2026' and f.cnt>0 and f.price>0 and f.id_o=7778;
select sum(f.cnt*f.price)::numeric(100,2) as price from accounts_dep.fatigue f where f.d_date<'01.12.2026' and f.d_date>='01.11.2026' and f.cnt>0 and f.price>0 and f.id_o=7777;
select sum((s.kol_vo-s.brak)*s.cena)::numeric(100,2) as price from accounts_dep.smena s where s.data<'01.12.2026' and s.data>='01.11.2026' and s.cena>0 and s.kol_vo>0;
select( ((select sum((s.kol_vo-s.brak)*s.cena) from accounts_dep.smena s where s.data<'01.12.2026' and s.data>='01.11.2026' and s.cena>0 and s.kol_vo>0)+ (select sum(f.cnt*f.price) from accounts_dep.fatigue f where f.d_date<'01.12.2026' and f.d_date>='01.11.2026' and f.cnt>0 and f.price>0))::numeric(20,2)) price;

-- requests and lines
SELECT ad.*, jp.s_full_caption s_jp_caption, p.s_caption s_person_caption, jp.id as id_jp, case when ad.state=0 then 'Оформление' when ad.state=1 then 'Отгружено' else '' end as s_state FROM mnf_app.app_doc ad, cmn_contractor.jur_person jp, cmn_contractor.person p where ad.id_jur_person = jp.id and ad.id_person = p.id and ad.id_app_doc =0 order by d_date DESC;
INSERT INTO mnf_app.app_doc(id_jur_person, id_person, d_mnf, d_out)VALUES(4, 23, '20.12.2026', '25.12.2026');
-- (test: id of the row just made)
SELECT max(id) AS v_doc FROM mnf_app.app_doc \gset
UPDATE mnf_app.app_doc SET id_jur_person=4, id_person=24, d_mnf='21.12.2026', d_out='28.12.2026' where id=:v_doc;
select count(as2.id) as cnt from mnf_app.app_spec as2 where as2.id_app_doc = :v_doc and as2.state !=0;
select ii.*, (CASE ii.ral WHEN true THEN 'Да' END) as s_ral, it.s_caption as s_type, n.s_caption as s_nom, s_identification, (select count(pt.id) from  mnf_proc_tech.proc_tech pt where pt.id_inventory_items = ii.id) as tp_cnt,pt2.id_gds, ii2.marka as s_caption_gds from cmn_inventory_items.inventory_items ii left join cmn_inventory_items.ii_type it on ii.id_type = it.id left join cmn_inventory_items.nomenclature n on ii.id_nom = n.id left join  cmn_msm.msm m on m.id = ii.id_msm left join mnf_proc_tech.proc_tech pt2 on ii.id=pt2.id_inventory_items left join cmn_inventory_items.inventory_items ii2 on ii2.id=pt2.id_gds where ii.id_type <> 0 and ii.id <> 0 order by ii.marka;
select (ii.cost_price*1.2)::t_money as cost_price,(ii.cost_price)::t_money as cost_price_20 from cmn_inventory_items.inventory_items ii where ii.id=16;
select ii.id, ii.marka as s_code from cmn_inventory_items.inventory_items ii where ii.id_type =3 and id<>0  order by s_code;
SELECT count(*) as cnt FROM mnf_app.app_spec as1 where id_ii =16 and as1.id_app_doc = :v_doc and as1.id_ral = 7;
INSERT INTO mnf_app.app_spec(id_ii, cnt, id_app_doc, id_ral, id_gds, price, cost_price, master_id)VALUES(16, 12, :v_doc, 7,12, 399, 268.1000,0);
-- (test: id of the row just made)
SELECT max(id) AS v_line FROM mnf_app.app_spec \gset
INSERT INTO mnf_app.app_spec_ship(id_ii, id_app_doc, id_ral, cnt)VALUES(16, :v_doc, 7, 12);
INSERT INTO mnf_app.app_spec(id_ii, cnt, id_app_doc, id_ral, id_gds, price, cost_price, master_id)VALUES(19, 5, :v_doc, 0,12, 330, 213.3000,0);
INSERT INTO mnf_app.app_spec_ship(id_ii, id_app_doc, id_ral, cnt)VALUES(19, :v_doc, 0, 5);
select ad.id as id_app_doc, jp.s_full_caption, m.s_identification as msm_s_caption, ii.marka as ii_s_caption, ii1.marka as ral_s_code,p.s_caption as p_s_caption, as1.price, sum(as1.done) as done,sum(cnt) as cnt, min(as1.state) as state, (select sum(s.count) from stk_stocks.stock s where s.id_ii=as1.id_ii and s.id_ral=as1.id_ral) as stk_cnt, ad.d_out, (as1.cost_price*1.2)::t_money as cost_price, as1.id_ii, case when min(as1.state)=3 then 1 else 0 end as b_state, case when min(as1.state)=0 then 'Оформление' when min(as1.state)=1 then 'Склад' when min(as1.state)=2 then 'Пр-во' when min(as1.state)=3 then 'Готово' when min(as1.state)=4 then 'Отгрузка' when min(as1.state)=5 then 'Отгружено' else '' end as s_state, ad.id_person, as1.id_ral from mnf_app.app_spec as1,cmn_inventory_items.inventory_items ii, cmn_msm.msm m, mnf_app.app_doc ad, cmn_contractor.jur_person jp,cmn_inventory_items.inventory_items ii1, cmn_contractor.person p where as1.id_ii = ii.id and m.id = ii.id_msm and ad.id =as1.id_app_doc and jp.id = ad.id_jur_person and as1.id_ral = ii1.id and ad.id_person = p.id and as1.id_app_doc=:v_doc group by jp.s_full_caption, m.s_identification, ii.marka, ii1.marka, as1.id_ii,as1.id_ral,ad.id_person,ad.d_out, as1.price, ad.id, as1.cost_price, as1.id_ii,p.s_caption order by ii.marka,ad.id;
select max(as1.state) as state from mnf_app.app_spec as1 where as1.id_ii = 19 and as1.id_ral=0 and as1.id_app_doc=:v_doc;
delete from  mnf_app.app_spec where id_ii=19 and id_ral=0 and id_app_doc=:v_doc;
INSERT INTO mnf_app.app_doc(id_jur_person, id_person, d_mnf, d_out)VALUES(5, 24, '20.12.2026', '25.12.2026');
-- (test: id of the row just made)
SELECT max(id) AS v_doc2 FROM mnf_app.app_doc \gset
delete from mnf_app.app_doc where id=:v_doc2;
select sum(sum_all )as sum_all, state, case when state=0 then 'Оформление' when state=1 then 'Склад' when state=2 then 'Пр-во' when state=3 then 'Готово' when state=4 then 'Отгрузка' when state=5 then 'Отгружено' else '' end as s_state, sum(cnt_done) as cnt_done, sum(done) as done, id_ii, ii_s_caption, msm_s_caption, gds_s_caption, ral_s_caption, sum(gds_need) as gds_need, stk_gds, vas.id_ral from mnf_app.v_app_spec vas where cnt_done >0 and (state=0 or (state=1 and accept=false)) group by state, id_ii, ii_s_caption, msm_s_caption, gds_s_caption, ral_s_caption, stk_gds, vas.id_ral order by ii_s_caption;

-- material reserve (the new line: 12 uprights RAL 7035)
SELECT distinct as1.id, case when ad1.id isnull then '' else 'В работе' end as id_ad, case when ps.id isnull then '' else 'В закупке' end as id_ps, as1.cnt-as1.done as cnt_done, as1.cnt, as1.done, as1.id_ii, as1.price, ii.marka ii_s_caption, m.s_identification as msm_s_caption, as1.id_app_doc, ii.ral_cons, as1.job_price, as1.gds_price, as1.cost_price, (ii.ral_cons*as1.cnt)::t_money as ral_need, ii2.marka as ral_s_caption, (ii.massa*as1.cnt)::t_money as gds_need, ii1.marka as gds_s_caption, ii1.id as id_gds, ii1.id_type as id_type_gds, case when ad.id_app_doc=0 then NULL else ad.id_app_doc end as ad_id_app_doc, ad.d_mnf, ad.d_out, ad.id_jur_person, ad.id_person,ad.id_app_spec, (select COALESCE(sum(distinct s.count-s.reserve),0) as stk_gds from stk_stocks.stock s, mnf_proc_tech.proc_tech pt where s.id_ii = pt.id_gds and pt.id_inventory_items = ii.id), (select coalesce(sum(distinct s.count-s.reserve),0) as stk_ral from stk_stocks.stock s, mnf_proc_tech.proc_tech pt where s.id_ii = as1.id_ral), case when as1.accept then 'Да' else 'Нет' end as yesno,as1.accept, (ii.massa)::t_money as massa_1gds, as1.id_ral, case when as1.accept_stock=2 then 'Да' else 'Нет' end as yesno_stk,as1.accept_stock, as1.state, case when as1.state=0 then 'Оформление' when as1.state=1 then 'Склад' when as1.state=2 then 'Пр-во' when as1.state=3 then 'Готово' when as1.state=4 then 'Отгрузка' when as1.state=5 then 'Отгружено' else '' end as s_state FROM cmn_inventory_items.inventory_items ii, cmn_msm.msm m, cmn_inventory_items.inventory_items ii1, mnf_proc_tech.proc_tech pt left join mnf_app.app_spec as1 on as1.id_ii = 16 left join mnf_app.app_doc ad on ad.id = as1.id_app_doc left join cmn_inventory_items.inventory_items ii2 on ii2.id = as1.id_ral left join mnf_app.app_doc ad1 on ad1.id_app_spec = as1.id left join stk_purchase.purchase_spec ps on ps.id_app_spec = as1.id where m.id = ii.id_msm and pt.id_inventory_items = ii.id and ii.id = 16 and ii1.id=pt.id_gds order by as1.accept, as1.id_app_doc, as1.id;
SELECT distinct as1.id, case when ad1.id isnull then '' else 'В работе' end as id_ad, case when ps.id isnull then '' else 'В закупке' end as id_ps, as1.cnt-as1.done as cnt_done, as1.cnt, as1.done, as1.id_ii, as1.price, ii.marka ii_s_caption, m.s_identification as msm_s_caption, as1.id_app_doc, ii.ral_cons, as1.job_price, as1.gds_price, as1.cost_price, (ii.ral_cons*as1.cnt)::t_money as ral_need, ii2.marka as ral_s_caption, (ii.massa*as1.cnt)::t_money as gds_need, ii1.marka as gds_s_caption, ii1.id as id_gds, ii1.id_type as id_type_gds, case when ad.id_app_doc=0 then NULL else ad.id_app_doc end as ad_id_app_doc, ad.d_mnf, ad.d_out, ad.id_jur_person, ad.id_person,ad.id_app_spec, (select COALESCE(sum(distinct s.count-s.reserve),0) as stk_gds from stk_stocks.stock s, mnf_proc_tech.proc_tech pt where s.id_ii = pt.id_gds and pt.id_inventory_items = ii.id), (select coalesce(sum(distinct s.count-s.reserve),0) as stk_ral from stk_stocks.stock s, mnf_proc_tech.proc_tech pt where s.id_ii = as1.id_ral), case when as1.accept then 'Да' else 'Нет' end as yesno,as1.accept, (ii.massa)::t_money as massa_1gds, as1.id_ral, case when as1.accept_stock=2 then 'Да' else 'Нет' end as yesno_stk,as1.accept_stock FROM cmn_inventory_items.inventory_items ii, cmn_msm.msm m, cmn_inventory_items.inventory_items ii1, mnf_proc_tech.proc_tech pt left join mnf_app.app_spec as1 on as1.id_ii = 16 left join mnf_app.app_doc ad on ad.id = as1.id_app_doc left join cmn_inventory_items.inventory_items ii2 on ii2.id = as1.id_ral left join mnf_app.app_doc ad1 on ad1.id_app_spec = as1.id left join stk_purchase.purchase_spec ps on ps.id_app_spec = as1.id where m.id = ii.id_msm and pt.id_inventory_items = ii.id and ii.id = 16 and ii1.id=pt.id_gds and as1.id=:v_line order by as1.accept, as1.id_app_doc, as1.id;
select * from mnf_app.app_doc ad where ad.id_app_spec =:v_line;
SELECT pt.*, s.price, ii.marka, ii.id_type FROM mnf_proc_tech.proc_tech pt left join stk_stocks.stock s on s.id_ii = pt.id_gds left join cmn_inventory_items.inventory_items ii on ii.id=pt.id_gds where pt.id_inventory_items =12;
select pt.*, ii.massa from mnf_proc_tech.proc_tech pt, cmn_inventory_items.inventory_items ii where pt.id_inventory_items = 12 and ii.id = pt.id_inventory_items;
select ii.cost_price from cmn_inventory_items.inventory_items ii where ii.id=12;
select ps.* from stk_purchase.purchase_spec ps where ps.id_app_spec =:v_line;
select pd.* from stk_purchase.purchase_doc pd, stk_purchase.purchase_spec ps where ps.id_gds = 4 and ps.id_purchase_doc =pd.id and pd.state=0 and is_ai=1;
SELECT s.price FROM stk_stocks.stock s where s.id_ii = 7;
INSERT INTO mnf_app.app_doc(id_jur_person, id_person, d_mnf, d_out, id_app_doc, id_app_spec)VALUES(4, 24, '21.12.2026', '28.12.2026',:v_doc,:v_line);
select * from mnf_app.app_doc ad where ad.id_app_spec =:v_line;
-- (test: id of the row just made)
SELECT max(id) AS v_sub FROM mnf_app.app_doc \gset
INSERT INTO mnf_app.app_spec(id_ii, cnt, id_app_doc, id_ral, id_gds, price, cost_price, master_id)VALUES(12, 4.5, :v_sub, 0,4, 399.0000, 208.5000,-1);
UPDATE mnf_app.app_spec SET state=1 WHERE id=:v_line;
select stk_purchase.ins_purch_doc(24, '21.12.2026') \gset v_pd_
INSERT INTO stk_purchase.purchase_spec(id_gds, cnt, id_purchase_doc, cnt_need, id_app_spec)VALUES(4, 8.1, :v_pd_ins_purch_doc, 8.1,:v_line);
INSERT INTO stk_purchase.purchase_spec(id_gds, cnt, id_purchase_doc, cnt_need, id_app_spec)VALUES(7, 1.08, :v_pd_ins_purch_doc, 1.08,:v_line);
UPDATE mnf_app.app_spec SET state=1 WHERE id=:v_line;

-- issue to production (4 of the 12 uprights; then an excess issue of brackets)
SELECT pt.*, s.price, ii.marka, ii.id_type  FROM mnf_proc_tech.proc_tech pt left join stk_stocks.stock s on  s.id_ii = pt.id_gds left join cmn_inventory_items.inventory_items ii on  ii.id=pt.id_gds where pt.id_inventory_items =16;
SELECT s.price FROM stk_stocks.stock s  where s.id_ii = 7;
SELECT d.id, d.s_caption, s.count-s.reserve as cnt, s.id_ii, ii.marka as ii_s_caption, m.s_identification as msm_s_caption, format('%s - %s - свободно %s %s'::text,d.s_caption, ii.marka, (s.count-s.reserve)::numeric(10,2), m.s_identification) AS s_full_caption FROM cmn_department.department d, cmn_inventory_items.inventory_items ii, cmn_msm.msm m, stk_stocks.stock s where s.id_ii = ii.id and m.id = ii.id_msm and d.id = s.id_stock and ii.id=12 and s.count-s.reserve>0;
SELECT d.id, d.s_caption, s.count-s.reserve as cnt, s.id_ii, ii.marka as ii_s_caption, m.s_identification as msm_s_caption, format('%s - %s - свободно %s %s'::text,d.s_caption, ii.marka, (s.count-s.reserve)::numeric(10,2), m.s_identification) AS s_full_caption FROM cmn_department.department d, cmn_inventory_items.inventory_items ii, cmn_msm.msm m, stk_stocks.stock s where s.id_ii = ii.id and m.id = ii.id_msm and d.id = s.id_stock and ii.id=7;
select mnf_app.ins_app_spec(16,4,:v_doc, 7,12, 399.0000, 268.1000) \gset v_n_
UPDATE mnf_app.app_spec SET cnt=cnt-4 WHERE id=:v_line;
INSERT INTO stk_stocks.spec_out(id_gds, id_stock_out, cnt_gds, price, d_datetime, accept, id_app_doc, id_app_spec,id_stock) VALUES(12, 0, 4, 208.5, now()::t_datetime, false, :v_doc, :v_n_ins_app_spec, 7);
UPDATE mnf_app.app_spec SET accept=true, state=1 WHERE id=:v_n_ins_app_spec;
UPDATE stk_stocks.stock SET reserve=reserve+4 WHERE id_ii=12 AND id_stock=7;
INSERT INTO stk_stocks.spec_out(id_gds, id_stock_out, cnt_gds, price, d_datetime, accept, id_app_doc, id_app_spec,id_stock) VALUES(7, 0, 0.36, 540, now()::t_datetime, false, :v_doc, :v_n_ins_app_spec, 6);
UPDATE stk_stocks.stock SET reserve=reserve+0.36 WHERE id_ii=7 AND id_stock=6;
SELECT ii.marka, ii.id as ii_id, ii.id_nom, d.s_caption , id_stock_out, id_stock, cnt_gds, d_datetime, so.accept, so.id, so.id_app_doc, m.s_identification as msm_caption, as2.id_ral, case when so.accept then 'Да' else 'Нет' end as yesno, id_app_spec, ii.ral_cons, so.price, so.price*so.cnt_gds::t_money as all_price_gds FROM stk_stocks.spec_out so, cmn_inventory_items.inventory_items ii, cmn_msm.msm m, cmn_department.department d, mnf_app.app_spec as2 where ii.id = so.id_gds and ii.id_msm = m.id and d.id = so.id_stock and as2.id=id_app_spec and id_app_spec=:v_n_ins_app_spec order by so.accept, id_app_spec, ii.marka;
SELECT (so.price*so.cnt_gds)::t_money as price, so.id_stock_out FROM stk_stocks.spec_out so where so.id_gds = 7 and id_app_spec=:v_n_ins_app_spec;
select mnf_app.ins_app_spec(17,1.5,3, 10,13, 115.0000, 71.8000,1) \gset v_x_
INSERT INTO stk_stocks.spec_out(id_gds, id_stock_out, cnt_gds, price, d_datetime, accept, id_app_doc, id_app_spec,id_stock) VALUES(13, 0, 1.5, 46.5, now()::t_datetime, true, 3, :v_x_ins_app_spec, 7);
UPDATE mnf_app.app_spec SET accept=true, state=2 WHERE id=:v_x_ins_app_spec;
UPDATE stk_stocks.stock SET reserve=reserve+1.5 WHERE id_ii=13 AND id_stock=7;
UPDATE stk_stocks.spec_out SET accept=true WHERE id_app_spec=:v_x_ins_app_spec;
INSERT INTO stk_stocks.spec_out(id_gds, id_stock_out, cnt_gds, price, d_datetime, accept, id_app_doc, id_app_spec,id_stock) VALUES(10, 0, 0.045, 560, now()::t_datetime, true, 3, :v_x_ins_app_spec, 6);
UPDATE stk_stocks.stock SET reserve=reserve+0.045 WHERE id_ii=10 AND id_stock=6;
UPDATE mnf_app.app_spec SET state=2, gds_price=94.95 WHERE id=:v_x_ins_app_spec;

-- launch into production and material demand
SELECT ii.marka, ii.id as ii_id, ii.id_nom, d.s_caption , id_stock_out, id_stock, cnt_gds, d_datetime, so.accept, so.id, so.id_app_doc, m.s_identification as msm_caption, as2.id_ral, case when so.accept then 'Да' else 'Нет' end as yesno, id_app_spec, ii.ral_cons, so.price, so.price*so.cnt_gds::t_money as all_price_gds FROM stk_stocks.spec_out so, cmn_inventory_items.inventory_items ii, cmn_msm.msm m, cmn_department.department d, mnf_app.app_spec as2 where ii.id = so.id_gds and ii.id_msm = m.id and d.id = so.id_stock and as2.id=id_app_spec order by so.accept, id_app_spec, ii.marka;
SELECT so.id_stock, so.id_gds FROM stk_stocks.spec_out so, mnf_app.app_spec as2 where so.id_gds = as2.id_ral and so.id_app_spec=:v_n_ins_app_spec;
SELECT as1.id , as1.cnt, pt.id as id_tp, o.id as id_operation, o.orderby from mnf_proc_tech.proc_tech pt, mnf_app.app_spec as1, cmn_inventory_items.inventory_items ii, mnf_operation.operation o, mnf_operation.operation_type ot where id_ii = ii.id and as1.state=1 and pt.id_inventory_items = ii.id and o.id_proc_tech = pt.id and o.id_type =ot.id and as1.id=:v_n_ins_app_spec;
INSERT INTO mnf_proc_tech.tp_operation(app_spec_id, tp_id, operation_id, done, cnt, orderby)VALUES(:v_n_ins_app_spec, 6, 17, 0, 4, 1);
INSERT INTO mnf_proc_tech.tp_operation(app_spec_id, tp_id, operation_id, done, cnt, orderby)VALUES(:v_n_ins_app_spec, 6, 18, 0, 4, 2);
INSERT INTO mnf_proc_tech.tp_operation(app_spec_id, tp_id, operation_id, done, cnt, orderby)VALUES(:v_n_ins_app_spec, 6, 19, 0, 4, 3);
SELECT (so.price*so.cnt_gds)::t_money as price, so.id_stock_out FROM stk_stocks.spec_out so where so.id_gds = 7 and id_app_spec=:v_n_ins_app_spec;
UPDATE stk_stocks.spec_out SET accept=true WHERE id_app_spec=:v_n_ins_app_spec;
UPDATE mnf_app.app_spec SET state=2, gds_price=1028.4 WHERE id=:v_n_ins_app_spec;
select sum(as2.cnt*ii.massa) as all_gds_need, sum(as2.cnt*ii.massa)- (case (select sum(s.count) as sum_cnt from stk_stocks.stock s where s.id_ii = as2.id_gds) isnull when true then 0 else (select sum(s.count) as sum_cnt from stk_stocks.stock s where s.id_ii = as2.id_gds) end) as gds_need, ii2.marka, as2.id_gds, case (select sum(s.count) as sum_cnt from stk_stocks.stock s where s.id_ii = as2.id_gds) isnull when true then 0 else (select sum(s.count) as sum_cnt from stk_stocks.stock s where s.id_ii = as2.id_gds) end as gds_stk from mnf_app.app_spec as2, cmn_inventory_items.inventory_items ii, cmn_inventory_items.inventory_items ii2 where ii.id=as2.id_ii and ii2.id=as2.id_gds and ii2.id_type = 0 and as2.accept=false group by ii2.marka, as2.id_gds;

-- raw-material store and receipt orders
select s.*, (s.count-s.reserve) as balance, ii.marka as ii_caption, d.s_caption d_caption from stk_stocks.stock s, cmn_inventory_items.inventory_items ii, cmn_department.department d where s.id_ii = ii.id and s.id_stock =d.id and (d."type" =2 or d."type" =1);
select si.*, jp.s_full_caption as jp_caption, d.s_caption as dep_caption, (select count(si2.id) from stk_stocks.spec_in si2 where si2.accept = false and si.id=si2.id_stock_in) as cnt_accept from stk_stocks.stock_in si, cmn_contractor.jur_person jp, cmn_department.department d where si.id_jur_pers = jp.id and si.id_department = d.id and d."type" <>0 group by si.id, jp.s_full_caption, d.s_caption order by si.date_in desc, si.id;
SELECT s_caption, s_type, id FROM cmn_department.department d where d.type =2;
SELECT distinct  jp.* FROM cmn_contractor.jur_person jp, stk_purchase.purchase_doc pd where pd.id_jur_person = jp.id  order by jp.id;
INSERT INTO stk_stocks.stock_in (date_in, id_accomp_doc, id_jur_pers, id_department)VALUES('10.12.2026', '7781', 7, 6);
-- (test: id of the row just made)
SELECT max(id) AS v_si FROM stk_stocks.stock_in \gset
UPDATE stk_stocks.stock_in SET id_jur_pers=7, id_accomp_doc=7781, date_in='11.12.2026', id_department=6 where id=:v_si;
select count(si.id) as cnt from stk_stocks.spec_in si where si.id_stock_in = :v_si and si.accept=true;
SELECT os.s_caption as s_type, ii.marka, massa, width, ral, ral_cons, thick, ii.id, id_nom,  n.s_caption s_nom, ii.id_type, ii.id_msm, (select count(pt.id) from  mnf_proc_tech.proc_tech pt where pt.id_inventory_items = ii.id) as tp_cnt, (CASE ral WHEN true THEN '+' END) as s_ral, m.s_identification, n.s_caption, NULL as s_caption_gds, 0::t_id as id_gds, 0.0 as cost_price, ii.massa_kg FROM cmn_inventory_items.inventory_items ii left join cmn_inventory_items.nomenclature n on  ii.id_nom = n.id left join cmn_msm.msm m on ii.id_msm = m.id left join mnf_operation.operation_state os on os.id = ii.id_type where ii.id_type != 1 and ii.id<>0 order by ii.marka;
INSERT INTO stk_stocks.spec_in(id_gds, id_stock_in, id_msm, cnt_gds, price) VALUES(5, :v_si, 1, 25.5, 212.4);
-- (test: id of the row just made)
SELECT max(id) AS v_typed FROM stk_stocks.spec_in \gset
SELECT ps.id, ps.id_gds as id_ii, ii.marka ii_s_caption, ii.id_msm, m.s_identification as msm_s_caption, cnt, id_purchase_doc, ps.state, ps.gds_price, case when ps.state=0 then 'Оформление' when ps.state=1 then 'Закупка' else 'На складе' end as s_state FROM stk_purchase.purchase_spec ps left join cmn_inventory_items.inventory_items ii on ps.id_gds = ii.id left join cmn_msm.msm m on m.id = ii.id_msm where state=1;
INSERT INTO stk_stocks.spec_in(id_gds, id_stock_in, id_msm, cnt_gds, price, id_purchase_spec) VALUES(8, :v_si, 1, 60, 615.0000, 2);
-- (test: id of the row just made)
SELECT max(id) AS v_from_ps FROM stk_stocks.spec_in \gset
UPDATE stk_purchase.purchase_spec SET state=2 WHERE id=2;
INSERT INTO stk_stocks.spec_in(id_gds, id_stock_in, id_msm, cnt_gds, price, id_purchase_spec) VALUES(9, :v_si, 1, 40, 655.0000, 3);
-- (test: id of the row just made)
SELECT max(id) AS v_from_ps2 FROM stk_stocks.spec_in \gset
UPDATE stk_purchase.purchase_spec SET state=2 WHERE id=3;
select ii.marka, si.*, (si.price*si.cnt_gds) as summa, m.s_identification as msm_caption, (select ps.id_purchase_doc from stk_purchase.purchase_spec ps where si.id_purchase_spec =ps.id), case when si.accept then 'ok' else 'no' end as plus from stk_stocks.spec_in si, cmn_inventory_items.inventory_items ii, cmn_msm.msm m where si.id_gds = ii.id and si.id_msm = m.id and si.id_stock_in = :v_si order by ii.marka, si.id;
select count(id) as cnt from stk_stocks.stock s where id_stock = 6 and s.id_ii = 8;
select sum(price) as price, sum(count) as cnt from stk_stocks.stock s where id_ii=8;
UPDATE stk_stocks.stock SET count=count+60, price=612.142857142857 WHERE id_stock=6 AND id_ii=8;
INSERT INTO stk_stocks.stock (id_stock, id_ii, count, price)VALUES(6, :v_item_a, 25.5, 212.4);
UPDATE stk_stocks.spec_in SET accept=true WHERE id=:v_from_ps;
UPDATE stk_purchase.purchase_spec SET accept=true WHERE id=2;
UPDATE stk_purchase.purchase_doc SET state=2 WHERE id=2;
UPDATE stk_stocks.stock SET price=612.142857142857 WHERE id_ii=8;
UPDATE cmn_inventory_items.inventory_items set cost_price = 612.142857142857 WHERE id=8;
UPDATE stk_purchase.purchase_spec SET state=1 WHERE id=3;
delete from stk_stocks.spec_in where id=:v_from_ps2;
delete from stk_stocks.spec_in where id=:v_typed;
INSERT INTO stk_stocks.stock_in (date_in, id_accomp_doc, id_jur_pers, id_department)VALUES('11.12.2026', '0', 6, 6);
-- (test: id of the row just made)
SELECT max(id) AS v_si2 FROM stk_stocks.stock_in \gset
delete from stk_stocks.stock_in where id=:v_si2;

-- finished-goods store and receipt (line 5: 40 panels)
select s.*, (s.count - s.reserve) as balance, ii.marka as ii_caption, d.s_caption d_caption from stk_stocks.stock s, cmn_inventory_items.inventory_items ii, cmn_department.department d where s.id_ii = ii.id and s.id_stock =d.id and (d."type" =0 or d."type" =1);
select si.*, d.s_caption as dep_caption, d1.s_caption as jp_caption from stk_stocks.stock_in si, cmn_department.department d, cmn_department.department d1 where si.id_department = d.id and si.id_jur_pers = d1.id and (d."type" =0 or d."type" =1) order by si.id DESC;
SELECT s_caption, s_type, id FROM cmn_department.department d where d.type =-1;
SELECT s_caption, s_type, id FROM cmn_department.department d where d.type =0 or d.type=1;
INSERT INTO stk_stocks.stock_in (date_in, id_accomp_doc, id_jur_pers, id_department)VALUES('12.12.2026', 0, 5, 8);
-- (test: id of the row just made)
SELECT max(id) AS v_fg FROM stk_stocks.stock_in \gset
select count(si.id) as cnt from stk_stocks.spec_in si where si.id_stock_in = :v_fg and si.accept=true;
select id from stk_stocks.stock_in where id=:v_fg for update;
select ii.marka, si.*, (si.price/si.cnt_gds)::t_money as one_price, m.s_identification as msm_caption, as2.id_app_doc, case when si.accept then 'ok' else 'no' end as plus from stk_stocks.spec_in si, cmn_inventory_items.inventory_items ii, cmn_msm.msm m, mnf_app.app_spec as2 where si.id_gds = ii.id and si.id_msm = m.id and as2.id = si.id_app_spec and si.id_stock_in = :v_fg order by ii.marka;
select as2.*, ii.marka, ii2.marka as ral_s_caption, (select max(s.cena)::t_money from accounts_dep.smena s where s.i_id=as2.id_ii and s.id_doc=as2.id_app_doc)*cnt::t_money as job_price_s, (as2.job_price + as2.gds_price)::t_money as one_price, case when as2.accept_stock=1 then '+' else '-' end as plus from mnf_app.app_spec as2, cmn_inventory_items.inventory_items ii, cmn_inventory_items.inventory_items ii2 where as2.state >2 and as2.done >0 and ii.id=as2.id_ii and accept_stock<>2 and ii2.id = as2.id_ral order by ii.marka, as2.id;
select sum(s.cena)::t_money as job_price from accounts_dep.smena s where s.i_id=18 and s.id_doc=3;
UPDATE mnf_app.app_spec SET accept_stock=1, job_price=520 where id=5;
UPDATE mnf_app.app_spec SET accept_stock=0, job_price=0 where id=5;
UPDATE mnf_app.app_spec SET accept_stock=1, job_price=520 where id=5;
select price as price,job_price as job_price, gds_price as gds_price, sum(count) as cnt from stk_stocks.stock s where id_ii=18 group by s.price, s.job_price, s.gds_price;
select price as price,job_price as job_price, gds_price as gds_price, sum(count) as cnt from stk_stocks.stock s where id_ii=18 and id_ral=6 group by s.price, s.job_price, s.gds_price order by cnt DESC;
select accept_stock from mnf_app.app_spec where id=5 for update;
select as2.accept_stock, as2.done, as2.job_price, as2.gds_price, (as2.job_price + as2.gds_price)::t_money as one_price from mnf_app.app_spec as2 where as2.id=5 for update;
select id from cmn_inventory_items.inventory_items where id=18 for no key update;
select count(id) as cnt from stk_stocks.stock s where id_stock = 8 and s.id_ii = 18 and s.id_ral=6;
INSERT INTO stk_stocks.spec_in(id_gds, id_stock_in, id_msm, cnt_gds, price, id_app_spec, accept) VALUES(18, :v_fg, 4, 40, 10866.0000, 5, true);
INSERT INTO stk_stocks.stock (id_stock, id_ii, id_ral, count, price, job_price, gds_price)VALUES(8, 18, 6, 40, 271.65, 13, 258.65);
UPDATE stk_stocks.stock SET count=count+5, price=402, job_price=16, gds_price=386 WHERE id_stock=8 AND id_ii=15 AND id_ral=6;
UPDATE stk_stocks.stock SET price=271.65, job_price=13, gds_price=258.65 WHERE id_ii=18 AND id_ral=6;
UPDATE cmn_inventory_items.inventory_items set cost_price = 271.65 WHERE id=18;
UPDATE mnf_app.app_spec SET accept_stock=2, id_stock_in=:v_fg where id=5;
UPDATE accounts_dep.smena SET ok='ok' where id_doc_item=5;
INSERT INTO stk_stocks.stock_in (date_in, id_accomp_doc, id_jur_pers, id_department)VALUES('12.12.2026', 0, 5, 8);
-- (test: id of the row just made)
SELECT max(id) AS v_fg2 FROM stk_stocks.stock_in \gset
delete from stk_stocks.stock_in where id=:v_fg2;

-- transfer and movement log
select * from cmn_department.department d;
select * from cmn_department.department d where d.type>=0;
select count-reserve as balance from stk_stocks.stock where id_ii=3 and id_stock =7;
select count-reserve as balance from stk_stocks.stock where id_ii=3 and id_stock =7 and id_ral=0;
-- (test: id of the row just made)
SELECT id AS v_src FROM stk_stocks.stock WHERE id_stock = 6 AND id_ii = 3 \gset
select id from cmn_inventory_items.inventory_items where id=3 for no key update;
select count-reserve as balance from stk_stocks.stock where id=:v_src for update;
UPDATE stk_stocks.stock SET count=count-100 WHERE id=:v_src;
INSERT INTO stk_stocks.stock(id_stock, id_ii, count, price, reserve, gds_price, job_price, ral_price, id_ral) VALUES(7, 3, 100, 78, 0, 0.0000, 0.0000, 0.0000, 0);
UPDATE stk_stocks.stock SET count=count-50 WHERE id=:v_src;
UPDATE stk_stocks.stock SET count=count+50 WHERE id_stock=7 AND id_ii=3;
UPDATE stk_stocks.stock SET count=count+50 WHERE id_stock=7 AND id_ii=3 AND id_ral=0;
select ii.marka, d.s_caption, case when sm.cnt>0 then 'Приход' else 'Расход' end as yesno, sm.*  from stk_stocks.stk_move sm, cmn_inventory_items.inventory_items ii, cmn_department.department d where sm.id_ii = ii.id and d.id = sm.id_stock order by d_date;

-- purchase requests
SELECT distinct pd.*, jp.s_full_caption s_jp_caption, p.s_caption s_person_caption, case when pd.state=0 then 'Оформление' when pd.state=1 then 'Закупка' when pd.state=2 then 'Готово' else '' end as s_state, (select sum(ps.gds_price*ps.cnt) from stk_purchase.purchase_spec ps  where ps.id_purchase_doc = pd.id) as all_price FROM stk_purchase.purchase_doc pd left join cmn_contractor.jur_person jp on pd.id_jur_person = jp.id  left join cmn_contractor.person p on pd.id_person = p.id   order by d_date desc;
INSERT INTO stk_purchase.purchase_doc( id_jur_person, id_person, d_in)VALUES(8, 25, '20.12.2026');
-- (test: id of the row just made)
SELECT max(id) AS v_pdoc FROM stk_purchase.purchase_doc \gset
UPDATE stk_purchase.purchase_doc SET id_jur_person=8, id_person=25, d_in='22.12.2026' where id=:v_pdoc;
UPDATE stk_purchase.purchase_doc SET id_jur_person=6 where id=:v_pdoc;
UPDATE stk_purchase.purchase_doc SET id_jur_person=8 where id=:v_pdoc;
select ii.*, (CASE ii.ral WHEN true THEN 'Да' END) as s_ral, it.s_caption as s_type, n.s_caption as s_nom, s_identification, (select count(pt.id) from  mnf_proc_tech.proc_tech pt where pt.id_inventory_items = ii.id) as tp_cnt,pt2.id_gds, ii2.marka as s_caption_gds from cmn_inventory_items.inventory_items ii left join cmn_inventory_items.ii_type it on ii.id_type = it.id left join cmn_inventory_items.nomenclature n on ii.id_nom = n.id left join  cmn_msm.msm m on m.id = ii.id_msm left join mnf_proc_tech.proc_tech pt2 on ii.id=pt2.id_inventory_items left join cmn_inventory_items.inventory_items ii2 on ii2.id=pt2.id_gds where (ii.id_type = 3 or ii.id_type = 0) and ii.id<>0 order by ii.marka;
SELECT count(ps.*) as cnt FROM stk_purchase.purchase_spec ps  where ps.id_gds =3 and ps.id_purchase_doc = :v_pdoc;
INSERT INTO stk_purchase.purchase_spec(id_gds, cnt, id_purchase_doc, gds_price, cnt_need)VALUES(3, 120, :v_pdoc, 79.5, 120);
-- (test: id of the row just made)
SELECT max(id) AS v_ps FROM stk_purchase.purchase_spec \gset
INSERT INTO stk_purchase.purchase_spec(id_gds, cnt, id_purchase_doc, gds_price, cnt_need)VALUES(10, 20, :v_pdoc, 560, 20);
-- (test: id of the row just made)
SELECT max(id) AS v_ps2 FROM stk_purchase.purchase_spec \gset
SELECT ps.id, id_item as id_ii, ii.marka ii_s_caption, ii.id_msm, m.s_identification as msm_s_caption,  cnt, ps.cnt_need, id_purchase_doc, ps.state, ps.gds_price, case when ps.state=0 then 'Оформление' when ps.state=1 then 'Закупка' else 'На складе' end as s_state FROM stk_purchase.purchase_spec ps left join cmn_inventory_items.inventory_items ii on ps.id_gds = ii.id left join cmn_msm.msm m on m.id = ii.id_msm where ps.id_purchase_doc = :v_pdoc order by ii_s_caption, ps.id;
UPDATE stk_purchase.purchase_spec SET cnt=150 where id=:v_ps;
UPDATE stk_purchase.purchase_spec SET gds_price=80 where id=:v_ps;
UPDATE stk_purchase.purchase_spec SET state=1 WHERE id=:v_ps;
UPDATE stk_purchase.purchase_spec SET state=0 WHERE id=:v_ps;
UPDATE stk_purchase.purchase_spec SET state=1 WHERE id=:v_ps;
delete from stk_purchase.purchase_spec where id=:v_ps2;
select count(*) as cnt from stk_purchase.purchase_spec ps, stk_purchase.purchase_doc pd where ps.state =0 and ps.id_purchase_doc =:v_pdoc and pd.state =0 and pd.id=ps.id_purchase_doc;
UPDATE stk_purchase.purchase_doc SET state=1 WHERE id=:v_pdoc;
INSERT INTO stk_purchase.purchase_doc( id_jur_person, id_person, d_in)VALUES(7, 25, '20.12.2026');
-- (test: id of the row just made)
SELECT max(id) AS v_pdoc2 FROM stk_purchase.purchase_doc \gset
delete from stk_purchase.purchase_doc where id=:v_pdoc2;

-- shipment requests and shipment (the 40 panels)
select so.*, jp.s_full_caption as jp_caption, p.s_caption as p_caption, case when so.state=0 then 'Отгрузка' when so.state=1 then 'Отгружено' else '' end as s_state from stk_stocks.stock_out so left join cmn_contractor.jur_person jp on so.id_jur_pers = jp.id left join cmn_contractor.person p on so.id_person = p.id order by so.id DESC;
INSERT INTO stk_stocks.stock_out(id_person, id_jur_pers, id_accomp_doc, date_out)VALUES(24, 2, 0, '14.12.2026');
-- (test: id of the row just made)
SELECT max(id) AS v_so FROM stk_stocks.stock_out \gset
select ad.id as id_app_doc, jp.s_full_caption, m.s_identification, ii.marka as ii_s_caption, ii1.marka as ral_s_caption,p.s_caption as p_s_caption, as1.price, sum(as1.done) as done, ash.shipped, sum(as1.done)-ash.shipped as done_shipped, ash.cnt, (select sum(s.count-s.reserve) from stk_stocks.stock s where s.id_ii=as1.id_ii and s.id_ral=as1.id_ral) as stk_cnt, ad.d_out, as1.id_ii, ad.id_person, as1.id_ral from mnf_app.app_spec as1,cmn_inventory_items.inventory_items ii, cmn_msm.msm m, mnf_app.app_doc ad, cmn_contractor.jur_person jp,cmn_inventory_items.inventory_items ii1, cmn_contractor.person p, mnf_app.app_spec_ship ash where(as1.state=3 or as1.state=4) and as1.accept_stock =2 and as1.id_ii = ii.id and m.id = ii.id_msm and ad.id =as1.id_app_doc and jp.id = ad.id_jur_person and as1.id_ral = ii1.id and ad.id_person = p.id and ash.id_ii = as1.id_ii and ash.id_ral = as1.id_ral and ash.id_app_doc = as1.id_app_doc group by jp.s_full_caption, m.s_identification, ii.marka, ii1.marka, ash.shipped,as1.id_ii,as1.id_ral,ad.id_person,ad.d_out, as1.price, as1.cost_price,as1.id_ii,p.s_caption, ad.id, ash.cnt order by d_out, p.s_caption, ii.marka;
SELECT d.id as id_stock, d.s_caption, s.count-s.reserve as cnt, s.id_ii, ii.marka as ii_s_caption, m.s_identification as msm_s_caption, format('%s - %s - свободно %s %s'::text,d.s_caption, ii.marka, (s.count-s.reserve)::numeric(10,2), m.s_identification) AS s_full_caption FROM cmn_department.department d, cmn_inventory_items.inventory_items ii, cmn_msm.msm m, stk_stocks.stock s where s.id_ii = ii.id and m.id = ii.id_msm and d.id = s.id_stock and ii.id=18 and s.count-s.reserve>0 and s.id_ral=6;
select state from stk_stocks.stock_out where id=:v_so for no key update;
select state from mnf_app.app_doc where id=3 for no key update;
select (select sum(as1.done) from mnf_app.app_spec as1 where as1.id_ii=ash.id_ii and as1.id_ral=ash.id_ral and as1.id_app_doc=ash.id_app_doc and (as1.state=3 or as1.state=4) and as1.accept_stock=2 and as1.price=420.0000)-ash.shipped as done_shipped from mnf_app.app_spec_ship ash where ash.id_ii=18 and ash.id_ral=6 and ash.id_app_doc=3 for update;
select count-reserve as cnt from stk_stocks.stock where id_ii=18 and id_ral=6 and id_stock=8 for update;
INSERT INTO stk_stocks.spec_out(id_gds, id_stock_out, cnt_gds, price, id_app_spec, id_app_doc, id_stock, id_ral)VALUES(18, :v_so, 10, 420.0000, 0, 3, 8, 6);
-- (test: id of the row just made)
SELECT max(id) AS v_sl FROM stk_stocks.spec_out \gset
UPDATE mnf_app.app_spec_ship SET shipped=shipped+10 WHERE id_ii=18 AND id_ral=6 AND id_app_doc=3;
UPDATE stk_stocks.stock SET reserve=reserve+10 where id_ii=18 and id_ral=6 and id_stock=8;
select so_state from stk_stocks.spec_out where id=:v_sl for update;
delete from  stk_stocks.spec_out where id=:v_sl;
UPDATE mnf_app.app_spec_ship SET shipped=shipped-10 WHERE id_ii=18 AND id_ral=6 AND id_app_doc=3;
UPDATE stk_stocks.stock SET reserve=reserve-10 where id_ii=18 and id_ral=6 and id_stock=8;
INSERT INTO stk_stocks.spec_out(id_gds, id_stock_out, cnt_gds, price, id_app_spec, id_app_doc, id_stock, id_ral)VALUES(18, :v_so, 40, 420.0000, 0, 3, 8, 6);
-- (test: id of the row just made)
SELECT max(id) AS v_sl2 FROM stk_stocks.spec_out \gset
UPDATE mnf_app.app_spec SET state=4  WHERE id_ii=18 AND id_ral=6 AND id_app_doc=3 AND state=3;
UPDATE mnf_app.app_spec_ship SET shipped=shipped+40 WHERE id_ii=18 AND id_ral=6 AND id_app_doc=3;
UPDATE stk_stocks.stock SET reserve=reserve+40 where id_ii=18 and id_ral=6 and id_stock=8;
SELECT ii.marka as s_ii, m.s_identification as s_msm, ii1.marka as s_ral, d.s_caption as s_stock_out, ii.id as id_ii, case when so.so_state=0 then 'Отгрузка' when so.so_state=1 then 'Отгружено' else '' end as s_state, so.* FROM stk_stocks.spec_out so, cmn_inventory_items.inventory_items ii, cmn_department.department d, cmn_inventory_items.inventory_items ii1, cmn_msm.msm m where so.id_stock_out =:v_so and ii.id = so.id_gds and so.id_stock = d.id and ii1.id=so.id_ral and m.id =ii.id_msm order by s_ii, id;
UPDATE stk_stocks.spec_out SET accept=(not accept) where id=:v_sl2;
select cnt - shipped as all_shipped from mnf_app.app_spec_ship ash where id_ii = 18 and id_ral=6 and id_app_doc =3;
UPDATE mnf_app.app_spec SET state=5 WHERE id_ii=18 AND id_ral=6 AND id_app_doc=3 AND state=4;
select min(state) as min_state from mnf_app.app_spec ad where id_app_doc =3;
UPDATE mnf_app.app_doc SET state=1 WHERE id=3;
UPDATE stk_stocks.spec_out SET so_state=1 where id=:v_sl2;
UPDATE stk_stocks.stock SET count=count-40, reserve=reserve-40 where id_ii=18 and id_ral=6 and id_stock=8;
select min(so_state) as min_state from stk_stocks.spec_out ad where id_stock_out =:v_so;
UPDATE stk_stocks.stock_out SET state=1 WHERE id=:v_so;

-- organisation and people
\ir ordinary_only.psql
select d.*, d1.s_caption s_parent from cmn_department.department d, cmn_department.v_department d1 where d.id_parent = d1.id order by s_caption;
SELECT s.*, d.s_caption s_dep FROM hrms_staffpos.staffpos s, cmn_department.department d where d.id=s.id_department order by s.s_caption;
SELECT person.s_caption, s_second_name, s_first_name, s_third_name, b_employee, person.id, staff.s_caption s_staffpos, staff.id staff_id, dep.s_caption s_department, dep.id dep_id , roles.s_caption s_role, roles.id role_id FROM hrms_staffpos.staffpos staff, cmn_contractor.person person, cmn_department.department dep, adm_role.roles roles where person.b_employee = true and staff.id=person.id_staffpos and dep.id=person.id_department and roles.id = person.id_role order by s_caption;
select jp.* from cmn_contractor.jur_person jp  order by jp.s_caption;
SELECT distinct  jp.* FROM cmn_contractor.jur_person jp, stk_purchase.purchase_doc pd where pd.id_jur_person = jp.id  order by jp.id;
select jp.* from cmn_contractor.jur_person jp order by jp.s_caption;
select * from hrms_staffpos.staffpos order by s_caption;
select * from adm_role.roles order by s_caption;
insert into cmn_department.department(s_caption, s_description, id_parent, type, s_type)VALUES('Монтажный участок' ,'Монтаж стеллажей у заказчика', 2, -1,'');
-- (test: id of the row just made)
SELECT max(id) AS v_dep FROM cmn_department.department \gset
insert into cmn_department.department(s_caption, s_description, id_parent, type, s_type)VALUES('Склад комплектации' ,'', 0, 1,'Склад заготовок');
-- (test: id of the row just made)
SELECT max(id) AS v_dep2 FROM cmn_department.department \gset
UPDATE cmn_department.department SET s_caption='Склад комплектации', s_description='Комплекты для монтажа', id_parent=1, type='0', s_type='Склад ГП' where id=:v_dep2;
insert into hrms_staffpos.staffpos(s_caption, s_description, id_department)VALUES('Монтажник' ,'', :v_dep);
-- (test: id of the row just made)
SELECT max(id) AS v_pos FROM hrms_staffpos.staffpos \gset
insert into hrms_staffpos.staffpos(s_caption, s_description, id_department)VALUES('Стажёр' ,'', 0);
-- (test: id of the row just made)
SELECT max(id) AS v_pos2 FROM hrms_staffpos.staffpos \gset
UPDATE hrms_staffpos.staffpos SET s_caption='Монтажник стеллажей', s_description='Выезд к заказчику', id_department=:v_dep where id=:v_pos;
INSERT INTO cmn_contractor.person (s_caption, s_second_name, s_first_name, s_third_name, id_staffpos, id_department, id_role)VALUES('Смирнов Пётр Ильич', 'Смирнов', 'Пётр', 'Ильич', :v_pos, :v_dep, 3);
-- (test: id of the row just made)
SELECT max(id) AS v_person FROM cmn_contractor.person \gset
UPDATE cmn_contractor.person SET s_caption='Смирнов Пётр Ильич', s_second_name='Смирнов', s_first_name='Пётр', s_third_name='Ильич', id_staffpos=:v_pos, id_department=:v_dep, id_role=2 where cmn_contractor.person.id=:v_person;
delete from cmn_contractor.person where id =:v_person;
delete from hrms_staffpos.staffpos where id=:v_pos;
delete from hrms_staffpos.staffpos where id=:v_pos2;
delete from cmn_department.department where id=:v_dep;
delete from cmn_department.department where id=:v_dep2;
INSERT INTO cmn_contractor.jur_person(s_caption, s_full_caption, s_ogrn, s_inn)VALUES('Северсталь-Сбыт','ООО «Северсталь-Сбыт»' ,'1193525001234', '3528301234');
-- (test: id of the row just made)
SELECT max(id) AS v_jp FROM cmn_contractor.jur_person \gset
UPDATE cmn_contractor.jur_person  SET s_caption='Северсталь', s_full_caption='ООО «Северсталь-Сбыт»', s_ogrn='1193525001234', s_inn='3528301234' WHERE id=:v_jp;
delete from cmn_contractor.jur_person where id=:v_jp;

-- roles
select *, case when b_active then '+' else '-' end as yesno from adm_role.roles order by s_caption;
INSERT INTO adm_role.roles(s_name, s_caption, d_begin, b_active)VALUES('mounter', 'Монтажник', now()::t_date, 1::t_boolean);
-- (test: id of the row just made)
SELECT max(id) AS v_role FROM adm_role.roles \gset
UPDATE adm_role.roles SET s_caption='Монтажник', s_name= 'mounter', b_active= 1::t_boolean, d_begin=now()::t_date, d_end=NULL where id=:v_role;
UPDATE adm_role.roles SET s_caption='Монтажник', s_name= 'mounter', b_active= 0::t_boolean, d_end=now()::t_date where id=:v_role;
\ir back_to_login.psql

-- reports
select person.s_caption fio, sum(smena.kol_vo-smena.brak) as kolvo,  sum((kol_vo-brak)*smena.cena) as summa,vid_oper.vid, inventory_items.nom, oper.naimen, color from cmn_contractor.person person,accounts_dep.smena,accounts_dep.inventory_items,accounts_dep.vid_oper, accounts_dep.oper where w_id=s_code::integer and inventory_items.id=smena.i_id and vid_oper.id=oper.vid and oper.id=smena.o_id and smena.data<'01.12.2026' and smena.data>='01.11.2026'  group by fio, inventory_items.nom, oper.naimen, vid_oper.vid, color order by fio, inventory_items.nom;
select sum(smena.kol_vo-smena.brak) as kolvo, vid_oper.vid, inventory_items.nom, oper.naimen, color,  round((inventory_items.massa*sum(smena.kol_vo-smena.brak))::numeric,2) as mass from accounts_dep.smena,accounts_dep.inventory_items,accounts_dep.vid_oper, accounts_dep.oper where inventory_items.id=smena.i_id and vid_oper.id=oper.vid and oper.id=smena.o_id and smena.data<'01.12.2026' and smena.data>='01.11.2026'  group by inventory_items.nom,color, oper.naimen, vid_oper.vid, inventory_items.massa order by inventory_items.nom;
select s_caption fio, inventory_items.marka, vid_oper.vid, oper.naimen,  sum(smena.kol_vo) as kolvo, sum(smena.brak) as brk, sum((kol_vo-brak)* smena.cena) as summa, color, sum(prize*(kol_vo-brak)*cena/100) as s_prize  from cmn_contractor.person person,accounts_dep.inventory_items,accounts_dep.oper,accounts_dep.smena,accounts_dep.vid_oper where  smena.o_id=oper.id and smena.w_id=s_code::integer and smena.i_id=inventory_items.id  and smena.o_id=oper.id and w_id=s_code::integer and oper.vid=vid_oper.id  and smena.data<'01.12.2026' and smena.data>='01.11.2026' group by fio, marka,  vid_oper.vid, oper.naimen, color order by fio, marka, vid_oper.vid, oper.naimen;
select inventory_items.marka, vid_oper.vid vid, oper.naimen, inventory_items.nom, sum(smena.kol_vo) as kolvo, sum(smena.brak) as brk,  sum((kol_vo-brak)*smena.cena) as summa, color, round((inventory_items.massa*sum(smena.kol_vo))::numeric,2) as mass, doc_in.s_number   from accounts_dep.inventory_items,accounts_dep.oper,accounts_dep.smena,accounts_dep.vid_oper, mnf_doc.doc doc_in where smena.o_id=oper.id and smena.i_id=inventory_items.id  and smena.o_id=oper.id and oper.vid=vid_oper.id and smena.data<'01.12.2026' and  smena.data>='01.11.2026' and doc_in.id = smena.id_doc group by  s_number, inventory_items.nom, marka, vid_oper.vid, oper.naimen, color,massa  order by s_number, inventory_items.nom,marka, vid_oper.vid, oper.naimen;
select sum(smena.kol_vo-smena.brak) as kolvo, vid_oper.vid, inventory_items.nom, oper.naimen, color,inventory_items.massa*sum(smena.kol_vo-smena.brak) as mass  from accounts_dep.smena,accounts_dep.inventory_items,accounts_dep.vid_oper, accounts_dep.oper where inventory_items.id=smena.i_id and vid_oper.id=oper.vid and oper.id=smena.o_id and smena.data<'01.12.2026' and smena.data>='01.11.2026'  group by inventory_items.nom,color, oper.naimen, vid_oper.vid, inventory_items.massa order by inventory_items.nom;

-- the locks the commands take before they write, so that two workstations do not apply the same
-- thing twice (a lock needs a right to change the row)
select state from stk_purchase.purchase_doc where id=1 for update;
select ps.state, pd.state as doc_state from stk_purchase.purchase_spec ps, stk_purchase.purchase_doc pd where ps.id=1 and pd.id=ps.id_purchase_doc for update;
select pd.state from stk_purchase.purchase_doc pd where pd.id=1 for update;
select id from mnf_app.app_doc where id=3 for update;
select state from mnf_app.app_spec where id_ii=17 and id_ral=10 and id_app_doc=3 for update;
select as2.state from mnf_app.app_spec as2 where as2.id_app_doc = 3 for update;
select accept_stock from mnf_app.app_spec where id=4 for update;
select as2.accept_stock, as2.done, as2.job_price, as2.gds_price, (as2.job_price + as2.gds_price)::t_money as one_price from mnf_app.app_spec as2 where as2.id=4 for update;
select id from cmn_inventory_items.inventory_items where id=15 for no key update;
select s.id from stk_stocks.stock s where s.id_ii=15 and s.id_ral=8 order by s.id for update;
select id from stk_stocks.stock_in where id=1 for update;
select state from stk_stocks.stock_out where id=1 for no key update;
select state from mnf_app.app_doc where id=3 for no key update;
select as1.id from mnf_app.app_spec as1 where as1.id_ii=17 and as1.id_ral=10 and as1.id_app_doc=3 order by as1.id for update;
select (select sum(as1.done) from mnf_app.app_spec as1 where as1.id_ii=ash.id_ii and as1.id_ral=ash.id_ral and as1.id_app_doc=ash.id_app_doc and (as1.state=3 or as1.state=4) and as1.accept_stock=2 and as1.price=115.0000)-ash.shipped as done_shipped from mnf_app.app_spec_ship ash where ash.id_ii=17 and ash.id_ral=10 and ash.id_app_doc=3 for update;
select count-reserve as cnt from stk_stocks.stock where id_ii=15 and id_ral=8 and id_stock=8 for update;
select so_state from stk_stocks.spec_out where id=1 for update;
select id, count-reserve as balance from stk_stocks.stock where id=1 or (id_ii=1 and id_stock=7 and id_ral=0) order by id for update;
select as1.cnt-as1.done as cnt_done, as1.accept from mnf_app.app_spec as1 where as1.id=4 for update;
select s.id from stk_stocks.stock s where s.id_ii in (select pt.id_gds from mnf_proc_tech.proc_tech pt where pt.id_inventory_items=17) or s.id_ii=10 order by s.id for update;
select as1.state from mnf_app.app_spec as1 where as1.id=4 for update;
select ps.state from stk_purchase.purchase_spec ps where ps.id=1 for update;
select si.accept from stk_stocks.spec_in si where si.id=1 for update;
select ii.id from cmn_inventory_items.inventory_items ii where ii.id=1 for no key update;
select s.id from stk_stocks.stock s where s.id_ii=1 order by s.id for update;
select si.id from stk_stocks.spec_in si where si.id_stock_in=1 for update;
select as1.id from mnf_app.app_spec as1 where as1.id=4 for update;

-- database reset (sent as one script with a line break)
\setenv PGPASSWORD master
\c -reuse-previous=on - master
SELECT truncate_tables('mnf_app');
truncate table mnf_proc_tech.tp_operation;truncate table accounts_dep.smena;truncate table accounts_dep.h_tabel;truncate table accounts_dep.person_temp;SELECT truncate_tables('stk_stocks');SELECT truncate_tables('stk_purchase');update cmn_inventory_items.inventory_items set cost_price =0;
DO $$ BEGIN ASSERT (SELECT count(*) FROM mnf_app.app_doc) = 0 AND (SELECT count(*) FROM accounts_dep.smena) = 0
          AND (SELECT count(*) FROM stk_stocks.stock) = 0 AND (SELECT count(*) FROM mnf_proc_tech.proc_tech) > 0, 'reset'; END $$;
