-- References kept by triggers.
--
-- Foreign keys cannot be used for these columns, for one of three reasons:
--  * the column holds 0 for "none" (a parent department, a supplier not yet
--    chosen, the store of an issue line not yet chosen, ...), and there is no
--    row 0 to point at;
--  * the column is a key (numeric(15,0)) while the referenced id is a serial
--    (integer): PostgreSQL cannot build a foreign key from numeric to integer;
--  * the reference points into mnf_app, stk_stocks or stk_purchase from
--    outside the schema: the database reset truncates those schemas one by
--    one, and TRUNCATE refuses a table that another table's foreign key
--    refers to.
-- The triggers give the same guarantees: the referring column must name an
-- existing row (or hold 0 / NULL where that means "none"), and a row that is
-- still referred to cannot be deleted. The child side locks the parent row
-- (FOR KEY SHARE) and the parent side checks after its delete, so a
-- concurrent insert and delete cannot leave an orphan behind.
--
-- Ids are never changed by the program, so updates of parent keys are not
-- watched.

-- The references, one row each: referring table and column, referenced table,
-- whether 0 means "none", and the refusal text for deleting a referenced row
-- (NULL when the referring rows go with the referenced one instead, see
-- 50_functions.sql). The triggers below are made from it, and the trigger
-- functions read their rule from it: a trigger on any other table, or with
-- arguments of its own, finds no rule and is refused.
CREATE TABLE public.reference_rule (
    child_schema  name NOT NULL,
    child_table   name NOT NULL,
    col           name NOT NULL,
    parent_schema name NOT NULL,
    parent_table  name NOT NULL,
    zero_is_none  boolean NOT NULL,
    refusal       text,
    PRIMARY KEY (child_schema, child_table, col)
);
CREATE INDEX reference_rule_parent ON public.reference_rule (parent_schema, parent_table);

INSERT INTO public.reference_rule
SELECT split_part(child, '.', 1), split_part(child, '.', 2), col, split_part(parent, '.', 1), split_part(parent, '.', 2),
       zero_is_none, refusal
  FROM (VALUES
        ('cmn_department.department', 'id_parent', 'cmn_department.department', true, 'у подразделения есть подчинённые подразделения'),
        ('hrms_staffpos.staffpos', 'id_department', 'cmn_department.department', true, 'в подразделении есть должности'),
        ('cmn_contractor.person', 'id_department', 'cmn_department.department', false, 'в подразделении есть сотрудники'),
        ('cmn_contractor.person', 'id_staffpos', 'hrms_staffpos.staffpos', false, 'на должности есть сотрудники'),
        ('cmn_inventory_items.nomenclature', 'id_department', 'cmn_department.department', true, 'к подразделению относятся виды номенклатуры'),
        ('mnf_proc_tech.tp_operation', 'app_spec_id', 'mnf_app.app_spec', false, 'строка заявки запущена в производство'),
        ('mnf_proc_tech.tp_operation', 'operation_id', 'mnf_operation.operation', false, 'операция техпроцесса запущена в производство'),
        ('accounts_dep.smena', 'id_doc', 'mnf_app.app_doc', false, 'по заявке есть записи о выполненных работах'),
        ('accounts_dep.smena', 'id_doc_item', 'mnf_app.app_spec', false, 'по строке заявки есть записи о выполненных работах'),
        ('accounts_dep.person_temp', 'id_smena', 'accounts_dep.smena', false, 'у записи о работе есть члены бригады'),
        ('mnf_app.app_doc', 'id_jur_person', 'cmn_contractor.jur_person', false, 'контрагент указан в заявках в производство'),
        ('mnf_app.app_doc', 'id_person', 'cmn_contractor.person', false, 'сотрудник указан в заявках в производство'),
        ('mnf_app.app_doc', 'id_app_doc', 'mnf_app.app_doc', true, 'по заявке созданы заявки на заготовки'),
        ('mnf_app.app_doc', 'id_app_spec', 'mnf_app.app_spec', true, 'по строке заявки создана заявка на заготовки'),
        ('mnf_app.app_spec', 'id_stock_in', 'stk_stocks.stock_in', false, 'по ордеру приняты строки заявок'),
        ('mnf_app.app_spec_ship', 'id_app_doc', 'mnf_app.app_doc', false, NULL),
        ('stk_stocks.stock', 'id_stock', 'cmn_department.department', false, 'на складе есть остатки'),
        ('stk_stocks.stock_in', 'id_department', 'cmn_department.department', false, 'на склад есть приходные ордера'),
        ('stk_stocks.spec_in', 'id_app_spec', 'mnf_app.app_spec', false, 'строка заявки принята на склад'),
        ('stk_stocks.spec_in', 'id_purchase_spec', 'stk_purchase.purchase_spec', false, 'строка закупки взята в приходный ордер'),
        ('stk_stocks.stock_out', 'id_person', 'cmn_contractor.person', false, 'сотрудник указан в заявках на отгрузку'),
        ('stk_stocks.stock_out', 'id_jur_pers', 'cmn_contractor.jur_person', false, 'контрагент указан в заявках на отгрузку'),
        ('stk_stocks.stock_out', 'id_department', 'cmn_department.department', false, 'подразделение указано в заявках на отгрузку'),
        ('stk_stocks.spec_out', 'id_stock_out', 'stk_stocks.stock_out', true, 'в заявке на отгрузку есть строки'),
        ('stk_stocks.spec_out', 'id_stock', 'cmn_department.department', true, 'со склада есть строки отпуска или отгрузки'),
        ('stk_stocks.spec_out', 'id_app_spec', 'mnf_app.app_spec', true, 'по строке заявки есть строки отпуска'),
        ('stk_stocks.spec_out', 'id_app_doc', 'mnf_app.app_doc', true, 'по заявке есть строки отпуска или отгрузки'),
        ('stk_purchase.purchase_doc', 'id_person', 'cmn_contractor.person', false, 'сотрудник указан в заявках на закупку'),
        ('stk_purchase.purchase_doc', 'id_jur_person', 'cmn_contractor.jur_person', true, 'контрагент указан в заявках на закупку')
        ) AS t(child, col, parent, zero_is_none, refusal);

-- A trigger function that runs with its owner's rights serves only the tables
-- it was written for.
CREATE FUNCTION public.refuse_foreign_table(p_function text, p_schema name, p_table name) RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    RAISE EXCEPTION USING
        ERRCODE = 'insufficient_privilege',
        MESSAGE = format('Функция %s не работает с таблицей %I.%I', p_function, p_schema, p_table);
END $$;

CREATE FUNCTION public.reference_check() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
-- TG_ARGV[0]: the referring column
DECLARE
    r       public.reference_rule%ROWTYPE;
    v_key   text;
    v_found boolean;
BEGIN
    SELECT * INTO r FROM public.reference_rule
     WHERE child_schema = TG_TABLE_SCHEMA AND child_table = TG_TABLE_NAME AND col = TG_ARGV[0];
    IF NOT FOUND THEN
        PERFORM public.refuse_foreign_table('reference_check', TG_TABLE_SCHEMA, TG_TABLE_NAME);
    END IF;
    v_key := to_jsonb(NEW) ->> r.col;
    IF v_key IS NULL OR (r.zero_is_none AND v_key::numeric = 0) THEN
        RETURN NEW;
    END IF;
    IF TG_OP = 'UPDATE' AND (to_jsonb(OLD) ->> r.col) IS NOT DISTINCT FROM v_key THEN
        RETURN NEW;
    END IF;
    EXECUTE format('SELECT true FROM %I.%I WHERE id = $1 FOR KEY SHARE', r.parent_schema, r.parent_table)
       INTO v_found USING v_key::numeric;
    IF v_found IS NULL THEN
        RAISE EXCEPTION USING
            ERRCODE = 'foreign_key_violation',
            MESSAGE = format('Нет строки %s.%s с id = %s (%s.%s.%s)',
                             r.parent_schema, r.parent_table, v_key, TG_TABLE_SCHEMA, TG_TABLE_NAME, r.col);
    END IF;
    RETURN NEW;
END $$;

CREATE FUNCTION public.reference_refuse_delete() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
-- TG_ARGV: the referring table (schema.table) and column
DECLARE
    r      public.reference_rule%ROWTYPE;
    v_used boolean;
BEGIN
    SELECT * INTO r FROM public.reference_rule
     WHERE parent_schema = TG_TABLE_SCHEMA AND parent_table = TG_TABLE_NAME
       AND child_schema || '.' || child_table = TG_ARGV[0] AND col = TG_ARGV[1] AND refusal IS NOT NULL;
    IF NOT FOUND THEN
        PERFORM public.refuse_foreign_table('reference_refuse_delete', TG_TABLE_SCHEMA, TG_TABLE_NAME);
    END IF;
    EXECUTE format('SELECT true FROM %I.%I WHERE %I = $1 LIMIT 1', r.child_schema, r.child_table, r.col)
       INTO v_used USING OLD.id;
    IF v_used THEN
        RAISE EXCEPTION USING
            ERRCODE = 'foreign_key_violation',
            MESSAGE = format('Удаление невозможно: %s', r.refusal),
            DETAIL  = format('На строку %s.%s с id = %s ссылается %s.%s.%s.',
                             TG_TABLE_SCHEMA, TG_TABLE_NAME, OLD.id, r.child_schema, r.child_table, r.col);
    END IF;
    RETURN NULL;
END $$;

DO $$
DECLARE
    r record;
BEGIN
    FOR r IN SELECT * FROM public.reference_rule ORDER BY child_schema, child_table, col LOOP
        EXECUTE format('CREATE TRIGGER %I BEFORE INSERT OR UPDATE OF %I ON %I.%I FOR EACH ROW EXECUTE FUNCTION public.reference_check(%L)',
                       'ref_' || r.col, r.col, r.child_schema, r.child_table, r.col);
        IF r.refusal IS NOT NULL THEN
            EXECUTE format('CREATE TRIGGER %I AFTER DELETE ON %I.%I FOR EACH ROW EXECUTE FUNCTION public.reference_refuse_delete(%L, %L)',
                           'used_by_' || r.child_schema || '_' || r.child_table || '_' || r.col, r.parent_schema, r.parent_table,
                           r.child_schema || '.' || r.child_table, r.col);
        END IF;
    END LOOP;
END $$;

-- The source of a receipt order (stk_stocks.stock_in.id_jur_pers) is a
-- supplier when the receiving store is a raw-material store (kind 2) and a
-- producing department otherwise (finished goods and blanks); the order
-- lists join it so, and an order whose source is gone vanishes from them.
CREATE FUNCTION stk_stocks.receipt_source_check() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    v_kind  numeric;
    v_found boolean;
BEGIN
    IF (TG_TABLE_SCHEMA, TG_TABLE_NAME) IS DISTINCT FROM ('stk_stocks'::name, 'stock_in'::name) THEN
        PERFORM public.refuse_foreign_table('receipt_source_check', TG_TABLE_SCHEMA, TG_TABLE_NAME);
    END IF;
    SELECT type INTO v_kind FROM cmn_department.department WHERE id = NEW.id_department;
    IF NOT FOUND THEN
        RETURN NEW;                 -- the store's own reference trigger refuses it
    END IF;
    IF v_kind = 2 THEN
        SELECT true INTO v_found FROM cmn_contractor.jur_person WHERE id = NEW.id_jur_pers FOR KEY SHARE;
    ELSE
        SELECT true INTO v_found FROM cmn_department.department WHERE id = NEW.id_jur_pers FOR KEY SHARE;
    END IF;
    IF v_found IS NULL THEN
        RAISE EXCEPTION USING
            ERRCODE = 'foreign_key_violation',
            MESSAGE = format('Нет %s с id = %s (источник приходного ордера)',
                             CASE WHEN v_kind = 2 THEN 'контрагента' ELSE 'подразделения' END, NEW.id_jur_pers);
    END IF;
    RETURN NEW;
END $$;
CREATE TRIGGER receipt_source_check BEFORE INSERT OR UPDATE OF id_jur_pers, id_department ON stk_stocks.stock_in
    FOR EACH ROW EXECUTE FUNCTION stk_stocks.receipt_source_check();

CREATE FUNCTION stk_stocks.receipt_source_refuse_delete() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
-- TG_ARGV[0]: 'supplier' (on jur_person) or 'department' (on department)
BEGIN
    IF (TG_TABLE_SCHEMA || '.' || TG_TABLE_NAME, TG_ARGV[0]) NOT IN (('cmn_contractor.jur_person', 'supplier'),
                                                                    ('cmn_department.department', 'department')) THEN
        PERFORM public.refuse_foreign_table('receipt_source_refuse_delete', TG_TABLE_SCHEMA, TG_TABLE_NAME);
    END IF;
    IF EXISTS (SELECT 1 FROM stk_stocks.stock_in si JOIN cmn_department.department d ON d.id = si.id_department
                WHERE si.id_jur_pers = OLD.id AND (d.type = 2) = (TG_ARGV[0] = 'supplier')) THEN
        RAISE EXCEPTION USING
            ERRCODE = 'foreign_key_violation',
            MESSAGE = CASE WHEN TG_ARGV[0] = 'supplier'
                           THEN 'Удаление невозможно: контрагент указан в приходных ордерах'
                           ELSE 'Удаление невозможно: подразделение указано в приходных ордерах готовой продукции' END;
    END IF;
    RETURN NULL;
END $$;
CREATE TRIGGER used_by_stock_in_source AFTER DELETE ON cmn_contractor.jur_person
    FOR EACH ROW EXECUTE FUNCTION stk_stocks.receipt_source_refuse_delete('supplier');
CREATE TRIGGER used_by_stock_in_source AFTER DELETE ON cmn_department.department
    FOR EACH ROW EXECUTE FUNCTION stk_stocks.receipt_source_refuse_delete('department');

-- A department chosen as its own parent is refused in words the user understands; the check on
-- the table stays as the last guard.
CREATE FUNCTION cmn_department.department_parent_check() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF NEW.id_parent = NEW.id THEN
        RAISE EXCEPTION USING
            ERRCODE = 'check_violation',
            MESSAGE = 'Подразделение не может быть подчинено самому себе';
    END IF;
    RETURN NEW;
END $$;

CREATE TRIGGER department_parent_check
    BEFORE INSERT OR UPDATE OF id_parent ON cmn_department.department
    FOR EACH ROW EXECUTE FUNCTION cmn_department.department_parent_check();
