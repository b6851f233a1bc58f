-- template: qor_demo
-- Every statement the windows of the economist's login send, sent as econom: all
-- of them must be allowed.
\set login econom
\set login_password econom
\set restricted true
\ir statements.sql
