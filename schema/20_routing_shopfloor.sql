-- Routings (tech processes and their operations) and the shop floor
-- (work orders, work records, brigade members, time sheets, extra pay).

CREATE TABLE mnf_operation.operation_type (
    id            serial PRIMARY KEY,
    s_caption     varchar(254) NOT NULL,
    s_description varchar(4000) DEFAULT ''
);

-- Result kinds of an operation: 0 finished product, 1 blank.
CREATE TABLE mnf_operation.operation_state (
    id        t_id PRIMARY KEY,
    s_caption varchar(254)
);

-- The tech-process window reads pg_sequence_last_value of this sequence right
-- after its insert to learn the new key, so the name is fixed.
CREATE SEQUENCE mnf_proc_tech.proc_tech_id_seq;
CREATE TABLE mnf_proc_tech.proc_tech (
    id                 t_id NOT NULL DEFAULT nextval('mnf_proc_tech.proc_tech_id_seq') PRIMARY KEY,
    s_caption          varchar(254) NOT NULL,
    id_inventory_items t_id NOT NULL
                       CONSTRAINT proc_tech_product_fk REFERENCES cmn_inventory_items.inventory_items (id),
    id_gds             t_id NOT NULL
                       CONSTRAINT proc_tech_material_fk REFERENCES cmn_inventory_items.inventory_items (id)
);
ALTER SEQUENCE mnf_proc_tech.proc_tech_id_seq OWNED BY mnf_proc_tech.proc_tech.id;

-- Operations of a tech process; they go with their tech process.
-- An operation saved without a chosen type or result kind (the client then
-- sends the last type id, or -1) is refused by the two foreign keys.
-- (id_proc_tech, orderby) is not unique: the position is typed by hand and
-- renumbering two operations takes two updates, the first of which would
-- collide.
CREATE TABLE mnf_operation.operation (
    id                 serial PRIMARY KEY,
    id_type            integer NOT NULL
                       CONSTRAINT operation_type_fk REFERENCES mnf_operation.operation_type (id),
    id_state           t_id NOT NULL
                       CONSTRAINT operation_state_fk REFERENCES mnf_operation.operation_state (id),
    price              t_money NOT NULL DEFAULT 0,
    id_inventory_items integer NOT NULL
                       CONSTRAINT operation_product_fk REFERENCES cmn_inventory_items.inventory_items (id),
    id_proc_tech       t_id NOT NULL
                       CONSTRAINT operation_proc_tech_fk REFERENCES mnf_proc_tech.proc_tech (id) ON DELETE CASCADE,
    orderby            integer NOT NULL
);
CREATE INDEX operation_proc_tech_idx ON mnf_operation.operation (id_proc_tech);

-- Work orders: one per operation of the routing of a launched request line.
-- A tech process whose operations have work orders cannot be deleted
-- (tp_id here, operation_id by reference trigger).
CREATE TABLE mnf_proc_tech.tp_operation (
    id           serial PRIMARY KEY,
    app_spec_id  t_id NOT NULL,                    -- mnf_app.app_spec, reference trigger
    tp_id        t_id NOT NULL
                 CONSTRAINT tp_operation_proc_tech_fk REFERENCES mnf_proc_tech.proc_tech (id),
    operation_id t_id NOT NULL,                    -- mnf_operation.operation, reference trigger
    cnt          integer NOT NULL,                 -- whole pieces: a fractional quantity
    done         integer NOT NULL DEFAULT 0,       -- is rounded on its way in
    orderby      integer
);
CREATE INDEX tp_operation_app_spec_idx ON mnf_proc_tech.tp_operation (app_spec_id);

-- Work records. Never deleted by the client, emptied by the database reset.
CREATE TABLE accounts_dep.smena (
    id            serial PRIMARY KEY,
    w_id          integer NOT NULL
                  CONSTRAINT smena_worker_fk REFERENCES cmn_contractor.person (id),
    i_id          integer NOT NULL
                  CONSTRAINT smena_product_fk REFERENCES cmn_inventory_items.inventory_items (id),
    o_id          integer NOT NULL
                  CONSTRAINT smena_operation_fk REFERENCES mnf_operation.operation (id),
    cena          t_money NOT NULL DEFAULT 0,
    kol_vo        t_float NOT NULL DEFAULT 0,
    brak          integer NOT NULL DEFAULT 0,
    data          date NOT NULL,
    smena         integer NOT NULL CONSTRAINT smena_kind_check CHECK (smena BETWEEN 1 AND 4),
    color         integer NOT NULL DEFAULT 0,
    time          integer NOT NULL DEFAULT 0,
    vvod          timestamp DEFAULT now(),
    ok            char(2) NOT NULL DEFAULT 'no' CONSTRAINT smena_ok_check CHECK (ok IN ('no', 'ok', 'ta')),
    prize         t_float NOT NULL DEFAULT 0,
    id_doc        t_id,                            -- mnf_app.app_doc, reference trigger
    id_doc_item   t_id,                            -- mnf_app.app_spec, reference trigger
    f_gds_qty_use t_float DEFAULT 0,
    id_gds_use    t_id CONSTRAINT smena_material_fk REFERENCES cmn_inventory_items.inventory_items (id),
    id_cons_use   t_id DEFAULT 0
);
CREATE INDEX smena_data_idx ON accounts_dep.smena (data);
CREATE INDEX smena_doc_item_idx ON accounts_dep.smena (id_doc_item);

-- Brigade members of a work record until the record is divided.
-- id_smena has no foreign key: the database reset truncates smena on its own,
-- which PostgreSQL refuses for a table other tables refer to by foreign key.
CREATE TABLE accounts_dep.person_temp (
    id        serial PRIMARY KEY,
    id_smena  integer NOT NULL,                    -- accounts_dep.smena, reference trigger
    id_person integer NOT NULL
              CONSTRAINT person_temp_person_fk REFERENCES cmn_contractor.person (id),
    CONSTRAINT person_temp_once UNIQUE (id_smena, id_person)
);

-- Time sheets: one row per worker, shift kind, month and year (and work
-- kind / day-night for the extra-pay kinds); d1..d31 hold the hours, NULL
-- for days not written. The hours have no upper bound: a day's cell is the
-- total of that day's records as they were entered, and refusing it would
-- stop the work entry after its record is already saved.
CREATE TABLE accounts_dep.h_tabel (
    id      serial PRIMARY KEY,
    w_id    integer NOT NULL
            CONSTRAINT h_tabel_worker_fk REFERENCES cmn_contractor.person (id),
    smena   integer NOT NULL CONSTRAINT h_tabel_kind_check CHECK (smena BETWEEN 1 AND 4),
    month   integer NOT NULL CONSTRAINT h_tabel_month_check CHECK (month BETWEEN 1 AND 12),
    year    integer NOT NULL CONSTRAINT h_tabel_year_check CHECK (year BETWEEN 1900 AND 9999),
    d1     integer,
    d2     integer,
    d3     integer,
    d4     integer,
    d5     integer,
    d6     integer,
    d7     integer,
    d8     integer,
    d9     integer,
    d10     integer,
    d11     integer,
    d12     integer,
    d13     integer,
    d14     integer,
    d15     integer,
    d16     integer,
    d17     integer,
    d18     integer,
    d19     integer,
    d20     integer,
    d21     integer,
    d22     integer,
    d23     integer,
    d24     integer,
    d25     integer,
    d26     integer,
    d27     integer,
    d28     integer,
    d29     integer,
    d30     integer,
    d31     integer,
    i_type  integer NOT NULL DEFAULT 0 CONSTRAINT h_tabel_type_check CHECK (i_type IN (0, 7777, 7778)),
    i_night integer NOT NULL DEFAULT 0,
    CONSTRAINT h_tabel_row_once UNIQUE (w_id, smena, month, year, i_type, i_night)
);
-- The piece-work rows written from work records: one per worker, shift kind,
-- month and year (the writers look them up by exactly these four values).
CREATE UNIQUE INDEX h_tabel_piece_row_once ON accounts_dep.h_tabel (w_id, smena, month, year) WHERE i_type = 0;

-- Extra-pay records (auxiliary work 7777, work at the average piece rate 7778).
CREATE TABLE accounts_dep.fatigue (
    id        serial PRIMARY KEY,
    id_p      integer NOT NULL
              CONSTRAINT fatigue_person_fk REFERENCES cmn_contractor.person (id),
    id_o      integer NOT NULL CONSTRAINT fatigue_kind_check CHECK (id_o IN (7777, 7778)),
    id_nom    integer DEFAULT 0,
    d_date    date NOT NULL,
    i_mnth    integer,
    i_year    integer,
    i_smena   integer DEFAULT 1,
    cnt       t_float NOT NULL DEFAULT 0,
    price     t_money NOT NULL DEFAULT 0,
    i_holiday integer NOT NULL DEFAULT 0,
    i_night   integer NOT NULL DEFAULT 0
);
