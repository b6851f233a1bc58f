-- Schemas and domain types.
--
-- The client casts to these domains in its statements (1::t_boolean,
-- now()::t_date, (...)::t_money, s_code::t_integer, 0::t_id), so the names
-- and base types are fixed.

CREATE SCHEMA adm_role;
CREATE SCHEMA cmn_contractor;
CREATE SCHEMA cmn_department;
CREATE SCHEMA cmn_inventory_items;
CREATE SCHEMA cmn_msm;
CREATE SCHEMA hrms_staffpos;
CREATE SCHEMA mnf_operation;
CREATE SCHEMA mnf_proc_tech;
CREATE SCHEMA accounts_dep;
CREATE SCHEMA mnf_app;
CREATE SCHEMA mnf_doc;
CREATE SCHEMA stk_stocks;
CREATE SCHEMA stk_purchase;

-- Domains live in public, which every login has on its search path.
CREATE DOMAIN public.t_id       AS numeric(15,0);   -- key
CREATE DOMAIN public.t_money    AS numeric(15,4);   -- money
CREATE DOMAIN public.t_float    AS numeric;         -- quantity (the client reads up to 6 decimals)
CREATE DOMAIN public.t_code     AS varchar(254);    -- text code
CREATE DOMAIN public.t_date     AS date;
CREATE DOMAIN public.t_datetime AS timestamp;
-- An explicit cast of an integer to a domain over boolean goes through the
-- built-in int4 -> boolean cast, so 1::t_boolean and 0::t_boolean work.
-- A bare 1 assigned to such a column does not (that is an assignment cast).
CREATE DOMAIN public.t_boolean  AS boolean;
CREATE DOMAIN public.t_integer  AS integer;
