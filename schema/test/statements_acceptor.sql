-- template: qor_demo
-- Every statement the windows of the acceptor's login send, sent as kontroler1: all
-- of them must be allowed.
\set login kontroler1
\set login_password kontroler1
\set restricted true
\ir statements.sql
