-- Rows the program relies on in every database.

-- Version stamp: no build seen yet; the client writes decimals with a point.
INSERT INTO public.ver(d, t, delim) VALUES (0, 0, '.');

INSERT INTO cmn_inventory_items.ii_type(id, s_caption) VALUES
    (0, 'Сырьё'),
    (1, 'Заготовка'),
    (2, 'Готовая продукция'),
    (3, 'Краска');

INSERT INTO mnf_operation.operation_state(id, s_caption) VALUES
    (0, 'Готовая продукция'),
    (1, 'Заготовки');

-- Unit 4 is the unit of finished-goods receipt lines.
INSERT INTO cmn_msm.msm(id, s_code, s_caption, s_identification, n_round) VALUES
    (4, '796', 'Штука', 'шт', 0);

-- Item 0: "no item", the colour of unpainted products.
INSERT INTO cmn_inventory_items.inventory_items(id, marka, id_nom, id_type, id_msm, ral, ral_cons)
VALUES (0, 'Без покраски', 0, 3, 4, false, 0);
