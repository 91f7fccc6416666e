#include "engine/quotestore/StoreRoles.h"

#include "engine/quotestore/DemoData.h"
#include "engine/quotestore/StoreConnection.h"

#include <QRegularExpression>
#include <QStringList>

namespace vexa::store {

namespace {

// Another lock key than the schema's: two set-ups at once queue instead of both
// creating the same role.
constexpr qint64 kRolesLockKey = 0x5645584152;

const QStringList& storeSchemas()
{
    static const QStringList schemas = {QStringLiteral("public"), QStringLiteral("ardelquoteprog"),
                                        QStringLiteral("goldmine")};
    return schemas;
}

// Role and schema names are identifiers, which SQL cannot bind: they are quoted.
QString quoted(const QString& identifier)
{
    QString inner = identifier;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

void createRole(StoreConnection& connection, const QString& role)
{
    QSqlQuery exists = connection.run(QStringLiteral("SELECT 1 FROM pg_roles WHERE rolname = ?"), {role});
    if (!exists.next()) {
        connection.run(QStringLiteral("CREATE ROLE %1 NOLOGIN").arg(quoted(role)));
    }
}

// Every relation and function of the store's schemas that the owner does not
// hold yet, as the ALTER statements that hand them over. Sequences belonging to a
// column follow their table.
QStringList ownershipChanges(StoreConnection& connection, const QString& owner)
{
    QStringList statements;
    QSqlQuery relations = connection.run(
        QStringLiteral("SELECT c.relkind, format('%I.%I', n.nspname, c.relname) FROM pg_class c "
                       "JOIN pg_namespace n ON n.oid = c.relnamespace "
                       "WHERE n.nspname IN ('public', 'ardelquoteprog', 'goldmine') "
                       "AND c.relkind IN ('r', 'p', 'v', 'm', 'S') "
                       "AND pg_get_userbyid(c.relowner) <> ? "
                       "AND NOT EXISTS (SELECT 1 FROM pg_depend d WHERE d.objid = c.oid "
                       "AND d.classid = 'pg_class'::regclass AND d.deptype IN ('a', 'i'))"),
        {owner});
    while (relations.next()) {
        const QString kind = relations.value(0).toString();
        const QString what = kind == QLatin1String("v")   ? QStringLiteral("VIEW")
                             : kind == QLatin1String("m") ? QStringLiteral("MATERIALIZED VIEW")
                             : kind == QLatin1String("S") ? QStringLiteral("SEQUENCE")
                                                          : QStringLiteral("TABLE");
        statements << QStringLiteral("ALTER %1 %2 OWNER TO %3")
                          .arg(what, relations.value(1).toString(), quoted(owner));
    }
    QSqlQuery functions = connection.run(
        QStringLiteral(
            "SELECT p.oid::regprocedure::text FROM pg_proc p "
            "JOIN pg_namespace n ON n.oid = p.pronamespace "
            "WHERE n.nspname IN ('public', 'ardelquoteprog', 'goldmine') "
            "AND pg_get_userbyid(p.proowner) <> ? "
            "AND NOT EXISTS (SELECT 1 FROM pg_depend d WHERE d.objid = p.oid AND d.deptype = 'e')"),
        {owner});
    while (functions.next()) {
        statements << QStringLiteral("ALTER ROUTINE %1 OWNER TO %2")
                          .arg(functions.value(0).toString(), quoted(owner));
    }
    return statements;
}

void grantRights(StoreConnection& connection, const StoreRoleNames& roles, const QString& database)
{
    const QString owner = quoted(roles.owner);
    const QString engineer = quoted(roles.engineer);
    const QString reader = quoted(roles.reader);
    QStringList statements = {
        // Nobody but the owner creates anything in the database or its schemas.
        QStringLiteral("REVOKE CREATE ON DATABASE %1 FROM PUBLIC").arg(quoted(database)),
        QStringLiteral("REVOKE CREATE ON SCHEMA public FROM PUBLIC"),
        QStringLiteral("GRANT CONNECT, TEMPORARY ON DATABASE %1 TO %2, %3")
            .arg(quoted(database), engineer, reader),
        QStringLiteral("GRANT CREATE ON SCHEMA public TO %1").arg(owner),
    };
    for (const QString& name : storeSchemas()) {
        const QString schema = quoted(name);
        if (name != QLatin1String("public")) {
            statements << QStringLiteral("ALTER SCHEMA %1 OWNER TO %2").arg(schema, owner)
                       << QStringLiteral("REVOKE ALL ON SCHEMA %1 FROM PUBLIC").arg(schema);
        }
        statements
            << QStringLiteral("GRANT USAGE ON SCHEMA %1 TO %2, %3").arg(schema, engineer, reader)
            << QStringLiteral("REVOKE ALL ON ALL TABLES IN SCHEMA %1 FROM %2, %3")
                   .arg(schema, engineer, reader)
            << QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %1 TO %2")
                   .arg(schema, engineer)
            // Identity columns draw their numbers with USAGE; UPDATE would let a login
            // set a sequence (setval) to its end or back to numbers already taken.
            << QStringLiteral("REVOKE ALL ON ALL SEQUENCES IN SCHEMA %1 FROM %2, %3")
                   .arg(schema, engineer, reader)
            << QStringLiteral("GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA %1 TO %2").arg(schema, engineer)
            << QStringLiteral("GRANT SELECT ON ALL TABLES IN SCHEMA %1 TO %2").arg(schema, reader)
            << QStringLiteral("GRANT SELECT ON ALL SEQUENCES IN SCHEMA %1 TO %2").arg(schema, reader)
            // What a later upgrade adds (run as the owner) gets the same rights.
            << QStringLiteral("ALTER DEFAULT PRIVILEGES FOR ROLE %1 IN SCHEMA %2 "
                              "GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO %3")
                   .arg(owner, schema, engineer)
            << QStringLiteral("ALTER DEFAULT PRIVILEGES FOR ROLE %1 IN SCHEMA %2 "
                              "REVOKE UPDATE ON SEQUENCES FROM %3")
                   .arg(owner, schema, engineer)
            << QStringLiteral("ALTER DEFAULT PRIVILEGES FOR ROLE %1 IN SCHEMA %2 "
                              "GRANT USAGE, SELECT ON SEQUENCES TO %3")
                   .arg(owner, schema, engineer)
            << QStringLiteral(
                   "ALTER DEFAULT PRIVILEGES FOR ROLE %1 IN SCHEMA %2 GRANT SELECT ON TABLES TO %3")
                   .arg(owner, schema, reader)
            << QStringLiteral(
                   "ALTER DEFAULT PRIVILEGES FOR ROLE %1 IN SCHEMA %2 GRANT SELECT ON SEQUENCES TO %3")
                   .arg(owner, schema, reader);
    }
    // The schema version is the upgrade's: a login that could set it would stop
    // every program (a version newer than theirs) or have them upgrade again.
    statements << QStringLiteral("REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON public.SchemaVersion FROM %1")
                      .arg(engineer);
    for (const QString& statement : std::as_const(statements)) {
        connection.run(statement);
    }
}

} // namespace

StoreRoleNames storeRoleNames(const QString& database)
{
    // Lower case, and only letters, digits and underscores, so that the names
    // need no quoting where an administrator types them.
    static const QRegularExpression other(QStringLiteral("[^a-z0-9_]"));
    const QString base = database.toLower().replace(other, QStringLiteral("_"));
    return {base + QStringLiteral("_owner"), base + QStringLiteral("_engineer"),
            base + QStringLiteral("_reader")};
}

StoreRoleNames createStoreRoles(const ConnectionDefinition& definition)
{
    if (definition.isSqlite()) {
        StoreConnection connection(definition, QStringLiteral("Creating the store's roles"), false);
        connection.fail(QStringLiteral("roles exist only on a shared PostgreSQL store; the embedded store "
                                       "belongs to the user whose files hold it"));
    }
    initialiseStore(definition);
    const StoreRoleNames roles = storeRoleNames(definition.database);
    StoreConnection connection(definition, QStringLiteral("Creating the store's roles"), false);
    Transaction transaction(connection);
    connection.run(QStringLiteral("SELECT pg_advisory_xact_lock(?)"), {kRolesLockKey});
    for (const QString& role : {roles.owner, roles.engineer, roles.reader}) {
        createRole(connection, role);
    }
    for (const QString& statement : ownershipChanges(connection, roles.owner)) {
        connection.run(statement);
    }
    grantRights(connection, roles, definition.database);
    transaction.commit();
    return roles;
}

} // namespace vexa::store
