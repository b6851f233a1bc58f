-- Production requests, stock, receipts, issues and shipments, the movement
-- log, purchasing. The database reset empties the schemas mnf_app, stk_stocks
-- and stk_purchase with truncate_tables(), one schema per call; PostgreSQL
-- refuses to truncate a table that a foreign key of a table outside the
-- truncated set refers to, so references *into* these schemas from other
-- schemas (and between them) are kept by the reference triggers of
-- 40_references.sql instead of foreign keys.

-- Request documents. A sub-request (blanks another request lacks) carries
-- the parent request in id_app_doc and the parent line in id_app_spec;
-- a customer request carries 0 in both.
CREATE TABLE mnf_app.app_doc (
    id            serial PRIMARY KEY,
    d_date        timestamp NOT NULL DEFAULT now(),
    id_jur_person t_id NOT NULL,                   -- customer, reference trigger
    id_person     t_id NOT NULL,                   -- responsible employee, reference trigger
    d_mnf         date,
    d_out         date,
    m_id          t_id DEFAULT 0,                  -- read, never written: no reference
    id_app_doc    t_id NOT NULL DEFAULT 0,
    id_app_spec   t_id NOT NULL DEFAULT 0,
    state         integer NOT NULL DEFAULT 0 CONSTRAINT app_doc_state_check CHECK (state IN (0, 1))
);
CREATE INDEX app_doc_app_spec_idx ON mnf_app.app_doc (id_app_spec);

-- Request lines; they go with their request.
-- state: 0 Оформление, 1 Склад, 2 Пр-во, 3 Готово, 4 Отгрузка, 5 Отгружено.
CREATE TABLE mnf_app.app_spec (
    id           serial PRIMARY KEY,
    id_app_doc   integer NOT NULL
                 CONSTRAINT app_spec_doc_fk REFERENCES mnf_app.app_doc (id) ON DELETE CASCADE,
    id_ii        t_id NOT NULL
                 CONSTRAINT app_spec_product_fk REFERENCES cmn_inventory_items.inventory_items (id),
    cnt          t_float NOT NULL,
    done         t_money NOT NULL DEFAULT 0,
    id_ral       t_id NOT NULL DEFAULT 0
                 CONSTRAINT app_spec_paint_fk REFERENCES cmn_inventory_items.inventory_items (id),
    id_gds       t_id NOT NULL
                 CONSTRAINT app_spec_material_fk REFERENCES cmn_inventory_items.inventory_items (id),
    price        t_money NOT NULL DEFAULT 0,
    cost_price   t_money NOT NULL DEFAULT 0,
    master_id    t_id NOT NULL DEFAULT 0,
    state        t_id NOT NULL DEFAULT 0 CONSTRAINT app_spec_state_check CHECK (state BETWEEN 0 AND 5),
    accept       t_boolean NOT NULL DEFAULT false,
    accept_stock integer NOT NULL DEFAULT 0 CONSTRAINT app_spec_accept_stock_check CHECK (accept_stock IN (0, 1, 2)),
    job_price    t_money NOT NULL DEFAULT 0,
    gds_price    t_money NOT NULL DEFAULT 0,
    id_stock_in  t_id                              -- finished-goods receipt order, reference trigger
);
CREATE INDEX app_spec_doc_idx ON mnf_app.app_spec (id_app_doc);
CREATE INDEX app_spec_product_idx ON mnf_app.app_spec (id_ii);

-- Shipping ledger: one row per request, product and colour. The shipping
-- queries join it on these three columns and expect exactly one row, so the
-- row goes when the last line of that product and colour goes
-- (50_functions.sql) and a second one is refused.
CREATE TABLE mnf_app.app_spec_ship (
    id         serial PRIMARY KEY,
    id_app_doc t_id NOT NULL,                      -- reference trigger
    id_ii      t_id NOT NULL
               CONSTRAINT app_spec_ship_product_fk REFERENCES cmn_inventory_items.inventory_items (id),
    id_ral     t_id NOT NULL DEFAULT 0
               CONSTRAINT app_spec_ship_paint_fk REFERENCES cmn_inventory_items.inventory_items (id),
    cnt        t_money NOT NULL DEFAULT 0,
    shipped    t_money NOT NULL DEFAULT 0,
    CONSTRAINT app_spec_ship_once UNIQUE (id_app_doc, id_ii, id_ral)
);

-- Stock balance: one row per store, item and colour (0 for everything but
-- finished goods). The raw-material receipt omits id_ral, and the transfer
-- copies ral_price, gds_price and job_price of the source row into its
-- statement as text, so these columns must never be NULL.
-- count and reserve never go below 0: the client refuses first, with its own
-- message, and these constraints are the last word. reserve may exceed count:
-- an issue may reserve in one store what is free only over all stores. Nor is
-- id_stock limited to store departments (type 0-2): a department's kind may change while it holds
-- stock, and the stock must stay visible somewhere.
CREATE TABLE stk_stocks.stock (
    id        serial PRIMARY KEY,
    id_stock  t_id NOT NULL,                       -- store, reference trigger
    id_ii     t_id NOT NULL
              CONSTRAINT stock_item_fk REFERENCES cmn_inventory_items.inventory_items (id),
    id_ral    t_id NOT NULL DEFAULT 0
              CONSTRAINT stock_paint_fk REFERENCES cmn_inventory_items.inventory_items (id),
    count     t_float NOT NULL DEFAULT 0,
    reserve   t_float NOT NULL DEFAULT 0,
    CONSTRAINT stock_count_not_negative CHECK (count >= 0),
    CONSTRAINT stock_reserve_not_negative CHECK (reserve >= 0),
    price     t_float NOT NULL DEFAULT 0,
    gds_price t_money NOT NULL DEFAULT 0,
    job_price t_money NOT NULL DEFAULT 0,
    ral_price t_money NOT NULL DEFAULT 0,
    CONSTRAINT stock_row_once UNIQUE (id_stock, id_ii, id_ral)
);
CREATE INDEX stock_item_idx ON stk_stocks.stock (id_ii);

-- Receipt orders. id_jur_pers holds a supplier (jur_person) for raw
-- materials but a producing department for finished goods, so no single
-- reference fits; 40_references.sql checks it against the table that the
-- receiving store's kind implies.
CREATE TABLE stk_stocks.stock_in (
    id            serial PRIMARY KEY,
    date_in       date,
    d_datetime    date DEFAULT current_date,
    id_accomp_doc varchar(254),
    id_jur_pers   t_id NOT NULL,
    id_department t_id NOT NULL                    -- receiving store, reference trigger
);

-- Receipt lines; they go with their order.
CREATE TABLE stk_stocks.spec_in (
    id               serial PRIMARY KEY,
    id_stock_in      integer NOT NULL
                     CONSTRAINT spec_in_order_fk REFERENCES stk_stocks.stock_in (id) ON DELETE CASCADE,
    id_gds           t_id NOT NULL
                     CONSTRAINT spec_in_item_fk REFERENCES cmn_inventory_items.inventory_items (id),
    id_msm           t_id NOT NULL
                     CONSTRAINT spec_in_unit_fk REFERENCES cmn_msm.msm (id),
    cnt_gds          t_float NOT NULL,
    price            t_money NOT NULL DEFAULT 0,
    nds              t_money DEFAULT 0,
    d_datetime       date DEFAULT current_date,
    accept           t_boolean NOT NULL DEFAULT false,
    id_app_spec      t_id,                         -- request line received, reference trigger
    id_purchase_spec t_id                          -- purchase line, reference trigger
);
CREATE INDEX spec_in_order_idx ON stk_stocks.spec_in (id_stock_in);

-- Shipment documents.
CREATE TABLE stk_stocks.stock_out (
    id            serial PRIMARY KEY,
    id_person     t_id NOT NULL,                   -- reference trigger
    id_jur_pers   t_id NOT NULL,                   -- reference trigger
    id_accomp_doc varchar(254),
    date_out      date,
    d_datetime    timestamp DEFAULT now(),
    id_department t_id,                            -- reference trigger
    state         integer NOT NULL DEFAULT 0 CONSTRAINT stock_out_state_check CHECK (state IN (0, 1))
);

-- Issue lines (id_stock_out 0, id_app_spec the request line) and shipment
-- lines (id_stock_out the shipment, id_app_spec 0).
CREATE TABLE stk_stocks.spec_out (
    id           serial PRIMARY KEY,
    id_stock_out integer NOT NULL DEFAULT 0,       -- reference trigger, 0 for issues
    id_stock     t_id NOT NULL DEFAULT 0,          -- reference trigger, 0 while not chosen
    id_gds       t_id NOT NULL
                 CONSTRAINT spec_out_item_fk REFERENCES cmn_inventory_items.inventory_items (id),
    id_app_spec  t_id NOT NULL DEFAULT 0,          -- reference trigger, 0 on shipment lines
    id_app_doc   t_id,                             -- reference trigger
    id_ral       t_id NOT NULL DEFAULT 0
                 CONSTRAINT spec_out_paint_fk REFERENCES cmn_inventory_items.inventory_items (id),
    cnt_gds      t_float NOT NULL,
    price        t_money NOT NULL DEFAULT 0,
    d_datetime   timestamp DEFAULT now(),
    accept       t_boolean NOT NULL DEFAULT false,
    so_state     integer NOT NULL DEFAULT 0 CONSTRAINT spec_out_so_state_check CHECK (so_state IN (0, 1))
);
CREATE INDEX spec_out_app_spec_idx ON stk_stocks.spec_out (id_app_spec);
CREATE INDEX spec_out_stock_out_idx ON stk_stocks.spec_out (id_stock_out);

-- Movement log, written only by the trigger on stock.count (50_functions.sql).
-- No references: a log entry must outlive whatever it names.
CREATE TABLE stk_stocks.stk_move (
    id       serial PRIMARY KEY,
    id_stock t_id NOT NULL,
    id_ii    t_id NOT NULL,
    d_date   timestamp NOT NULL DEFAULT clock_timestamp(),
    s_user   varchar(254) NOT NULL DEFAULT session_user,
    cnt      t_money NOT NULL,                     -- signed change: > 0 incoming
    all_cnt  t_money NOT NULL                      -- balance after the change
);
CREATE INDEX stk_move_date_idx ON stk_stocks.stk_move (d_date);

-- Purchase requests. Those made for the material reserve by
-- stk_purchase.ins_purch_doc carry is_ai 1 and no supplier yet (0).
CREATE TABLE stk_purchase.purchase_doc (
    id            serial PRIMARY KEY,
    d_date        timestamp NOT NULL DEFAULT now(),
    id_jur_person t_id NOT NULL DEFAULT 0,         -- supplier, reference trigger, 0 none yet
    id_person     t_id NOT NULL,                   -- reference trigger
    d_in          date,
    id_app_doc    t_id NOT NULL DEFAULT 0,         -- read, never written: no reference
    id_app_spec   t_id NOT NULL DEFAULT 0,         -- likewise
    is_ai         integer NOT NULL DEFAULT 0 CONSTRAINT purchase_doc_is_ai_check CHECK (is_ai IN (0, 1)),
    state         integer NOT NULL DEFAULT 0 CONSTRAINT purchase_doc_state_check CHECK (state IN (0, 1, 2))
);

-- Purchase lines; they go with their request. id_item is the line's item as
-- one purchase-line list reads it; nobody writes it, so it follows id_gds.
-- id_app_spec (the request line a reserve purchase was made for) is left
-- unchecked: a paint purchase leaves its request line in state 0, the request
-- may then still be deleted, and the purchase stays valid without it.
CREATE TABLE stk_purchase.purchase_spec (
    id              serial PRIMARY KEY,
    id_purchase_doc integer NOT NULL
                    CONSTRAINT purchase_spec_doc_fk REFERENCES stk_purchase.purchase_doc (id) ON DELETE CASCADE,
    id_gds          t_id NOT NULL
                    CONSTRAINT purchase_spec_item_fk REFERENCES cmn_inventory_items.inventory_items (id),
    id_item         t_id GENERATED ALWAYS AS (id_gds) STORED,
    cnt             t_float NOT NULL,              -- not checked against cnt_need: the
    cnt_need        t_money NOT NULL DEFAULT 0,    -- quantity card refuses less itself
    gds_price       t_money NOT NULL DEFAULT 0,
    id_app_spec     t_id,
    state           t_id NOT NULL DEFAULT 0 CONSTRAINT purchase_spec_state_check CHECK (state IN (0, 1, 2)),
    accept          t_boolean NOT NULL DEFAULT false
);
CREATE INDEX purchase_spec_doc_idx ON stk_purchase.purchase_spec (id_purchase_doc);
CREATE INDEX purchase_spec_app_spec_idx ON stk_purchase.purchase_spec (id_app_spec);
