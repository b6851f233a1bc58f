-- Organisation, people, contractors, units and the item catalogue.
--
-- Type words used throughout: key = t_id (numeric(15,0)); generated key = t_id
-- filled from a sequence; serial = integer filled from a sequence; money =
-- t_money; quantity = t_float; caption = varchar(254); description =
-- varchar(4000); flag = t_boolean.
--
-- Every list of the client joins references with inner joins, so a missing
-- referenced row makes the referring row vanish from lists. References are
-- therefore enforced: by foreign keys where the column types allow it, and by
-- the reference triggers of 40_references.sql where a column holds 0 for
-- "none" or its type differs from the referenced key.

-- Newest program build seen by this database and the decimal delimiter the
-- client writes into statements. Exactly one row; logins only read it, a new
-- build is registered through public.register_build (50_functions.sql). The
-- delimiter goes unquoted into every decimal of every statement, where only a
-- point is a decimal point: a comma would split one value into two.
CREATE TABLE public.ver (
    d     integer NOT NULL DEFAULT 0,
    t     integer NOT NULL DEFAULT 0,
    delim varchar(255) NOT NULL DEFAULT '.'
          CONSTRAINT ver_delim_point CHECK (delim = '.')
);
CREATE UNIQUE INDEX ver_one_row ON public.ver ((true));

-- Departments; type 0, 1, 2 make a department a store.
CREATE TABLE cmn_department.department (
    id            serial PRIMARY KEY,
    s_caption     varchar(254) NOT NULL,
    s_description varchar(4000) DEFAULT '',
    id_parent     t_id NOT NULL DEFAULT 0,          -- 0: top level
    type          t_id NOT NULL DEFAULT -1
                  CONSTRAINT department_type_check CHECK (type IN (-1, 0, 1, 2)),
    s_type        varchar(254) DEFAULT '',
    CONSTRAINT department_not_own_parent CHECK (id_parent <> id)
    -- Longer cycles (A under B under A) are not checked: the card offers
    -- every department as parent and a cycle only shows as such in the list.
);

CREATE TABLE hrms_staffpos.staffpos (
    id            serial PRIMARY KEY,
    s_caption     varchar(254) NOT NULL,
    s_description varchar(4000) DEFAULT '',
    id_department t_id NOT NULL DEFAULT 0,          -- 0: none
    d_begin       date,
    d_end         date
);

CREATE SEQUENCE adm_role.roles_id_seq;
CREATE TABLE adm_role.roles (
    id        t_id NOT NULL DEFAULT nextval('adm_role.roles_id_seq') PRIMARY KEY,
    s_name    varchar(30),
    s_caption varchar(254),
    d_begin   date DEFAULT current_date,
    d_end     date,
    b_active  t_boolean NOT NULL DEFAULT true
);
ALTER SEQUENCE adm_role.roles_id_seq OWNED BY adm_role.roles.id;

-- People. s_code is the personnel number; the shift time sheets and the
-- reports join it, cast to integer, with the worker ids of the work records,
-- which are person ids. The personnel window never writes it, so a trigger
-- (50_functions.sql) fills it with the person's id, and the check keeps the
-- cast from failing.
CREATE TABLE cmn_contractor.person (
    id             serial PRIMARY KEY,
    s_caption      varchar(254) NOT NULL,
    s_second_name  varchar(254),
    s_first_name   varchar(254),
    s_third_name   varchar(254),
    id_staffpos    t_id NOT NULL,
    id_department  t_id NOT NULL,
    id_role        t_id NOT NULL
                   CONSTRAINT person_role_fk REFERENCES adm_role.roles (id),
    b_employee     t_boolean NOT NULL DEFAULT true,
    s_code         varchar(254)
                   CONSTRAINT person_code_digits CHECK (s_code ~ '^[0-9]{1,9}$'),
    CONSTRAINT person_code_unique UNIQUE (s_code)
);

CREATE TABLE cmn_contractor.jur_person (
    id             serial PRIMARY KEY,
    s_caption      varchar(254),
    s_full_caption varchar(254),
    s_ogrn         varchar(254),
    s_inn          varchar(254)
);

-- Units of measure: reference rows set up with the database (unit 4 is the
-- unit of finished-goods receipt lines).
CREATE TABLE cmn_msm.msm (
    id               t_id PRIMARY KEY,
    s_code           varchar(254),
    s_caption        varchar(254),
    s_identification varchar(254),
    n_round          integer DEFAULT 0
);

-- Item types: 0 raw material, 1 blank, 2 finished product, 3 paint.
CREATE TABLE cmn_inventory_items.ii_type (
    id        t_id PRIMARY KEY,
    s_caption varchar(254)
);

CREATE TABLE cmn_inventory_items.nomenclature (
    id            serial PRIMARY KEY,
    s_caption     varchar(254) NOT NULL,
    id_department t_id NOT NULL DEFAULT 0           -- 0: none
);

-- Items. The row with id 0 stands for "no item" (no paint on request lines
-- and stock rows of unpainted goods); every item list leaves it out.
-- id_nom is deliberately not a checked reference: items keep their kind when
-- the kind is deleted, and the item lists join kinds with a left join.
CREATE SEQUENCE cmn_inventory_items.inventory_items_id_seq;
CREATE TABLE cmn_inventory_items.inventory_items (
    id         t_id NOT NULL DEFAULT nextval('cmn_inventory_items.inventory_items_id_seq') PRIMARY KEY,
    marka      varchar(254) NOT NULL,
    id_nom     integer NOT NULL DEFAULT 0,
    id_type    integer NOT NULL
               CONSTRAINT item_type_fk REFERENCES cmn_inventory_items.ii_type (id),
    id_msm     t_id NOT NULL
               CONSTRAINT item_unit_fk REFERENCES cmn_msm.msm (id),
    massa      t_float NOT NULL DEFAULT 0,
    width      t_float DEFAULT 0,
    thick      t_float DEFAULT 0,
    massa_kg   t_money DEFAULT 0,
    ral        t_boolean NOT NULL DEFAULT false,
    ral_cons   t_float NOT NULL DEFAULT 0,
    cost_price t_float NOT NULL DEFAULT 0,
    -- "painted" is defined as a paint consumption above 0
    CONSTRAINT item_painted_iff_paint CHECK (ral = (ral_cons > 0))
);
ALTER SEQUENCE cmn_inventory_items.inventory_items_id_seq OWNED BY cmn_inventory_items.inventory_items.id;
