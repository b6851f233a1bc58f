-- Views: the department list with a row 0, the request lines with their
-- quantities and stock, and the tables the summary reports read. The report
-- "tables" are views over the catalogue, the routings and the requests, so
-- they always agree with them and need no upkeep.

-- Every department plus the row 0 that top-level departments name as their
-- parent, so that the department list (an inner join) shows them too.
CREATE VIEW cmn_department.v_department AS
SELECT d.id, d.s_caption, d.s_description, d.id_parent, d.type, d.s_type
  FROM cmn_department.department d
UNION ALL
SELECT 0, ''::varchar(254), ''::varchar(4000), 0::t_id, (-1)::t_id, ''::varchar(254);

-- One row per request line with its quantities, captions and the free stock
-- of its material and paint. Outer joins keep a line even when an item row
-- is missing.
CREATE VIEW mnf_app.v_app_spec AS
SELECT as1.id,
       as1.id_app_doc,
       ad.id_app_doc                      AS ad_id_app_doc,
       ad.state                           AS doc_state,
       ad.d_mnf, ad.d_out, ad.id_jur_person, ad.id_person,
       as1.id_ii,
       ii.marka                           AS ii_s_caption,
       m.s_identification                 AS msm_s_caption,
       as1.cnt                            AS sum_all,
       as1.cnt,
       as1.done,
       as1.cnt - as1.done                 AS cnt_done,
       as1.state,
       as1.accept,
       as1.accept_stock,
       as1.id_ral,
       ral.marka                          AS ral_s_caption,
       as1.id_gds,
       gds.marka                          AS gds_s_caption,
       gds.id_type                        AS id_type_gds,
       (ii.massa * as1.cnt)::t_money      AS gds_need,
       (ii.ral_cons * as1.cnt)::t_money   AS ral_need,
       coalesce((SELECT sum(s.count - s.reserve) FROM stk_stocks.stock s
                  WHERE s.id_ii = as1.id_gds), 0)                     AS stk_gds,
       coalesce((SELECT sum(s.count - s.reserve) FROM stk_stocks.stock s
                  WHERE s.id_ii = as1.id_ral AND as1.id_ral <> 0), 0) AS stk_ral,
       as1.price, as1.cost_price, as1.job_price, as1.gds_price, as1.master_id, as1.id_stock_in
  FROM mnf_app.app_spec as1
  JOIN mnf_app.app_doc ad ON ad.id = as1.id_app_doc
  LEFT JOIN cmn_inventory_items.inventory_items ii  ON ii.id = as1.id_ii
  LEFT JOIN cmn_msm.msm m                           ON m.id = ii.id_msm
  LEFT JOIN cmn_inventory_items.inventory_items ral ON ral.id = as1.id_ral
  LEFT JOIN cmn_inventory_items.inventory_items gds ON gds.id = as1.id_gds;

-- Reports: products as they are named and grouped (by the product's name),
-- with the weight of one piece as the per-piece factor.
-- Only id, marka, nom and massa: the report queries name other columns
-- unqualified (s_caption, s_code, color, ...), so more columns here could make
-- them ambiguous.
CREATE VIEW accounts_dep.inventory_items AS
SELECT ii.id, ii.marka, ii.marka AS nom, ii.massa_kg AS massa
  FROM cmn_inventory_items.inventory_items ii
 WHERE ii.id <> 0;

-- Reports: operations with their kind (operation type) and product kind
-- (the operation's result kind: 0 finished product, 1 blank).
CREATE VIEW accounts_dep.oper AS
SELECT o.id, o.id_type AS vid, o.id_state::smallint AS naimen
  FROM mnf_operation.operation o;

CREATE VIEW accounts_dep.vid_oper AS
SELECT t.id, t.s_caption AS vid
  FROM mnf_operation.operation_type t;

-- The request report's document numbers: every request (sub-requests
-- included) under its own number.
CREATE VIEW mnf_doc.doc AS
SELECT d.id, d.id::text::varchar(254) AS s_number
  FROM mnf_app.app_doc d;
