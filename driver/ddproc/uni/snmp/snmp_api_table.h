// The nine SNMP operations every device query calls, bound once per process
// either to the system's SNMP manager libraries or to the own client.
#pragma once

#include <windows.h>
#include <snmp.h>
#include <mgmtapi.h>

struct SnmpApiTable {
  decltype(&SnmpMgrStrToOid) StrToOid;
  decltype(&SnmpMgrRequest) Request;
  decltype(&SnmpMgrClose) Close;
  decltype(&SnmpMgrOpen) Open;
  decltype(&SnmpUtilVarBindListFree) VarBindListFree;
  decltype(&SnmpUtilVarBindFree) VarBindFree;
  decltype(&SnmpUtilOidFree) OidFree;
  decltype(&SnmpUtilMemFree) MemFree;
  decltype(&SnmpUtilMemAlloc) MemAlloc;
};

// Which side the table is bound to.
enum class SnmpBinding { kNone, kSystemManager, kOwnClient };

// Binds the table once: the system manager when both of its libraries load
// from the system folder and have every entry point; the own client when
// either library does not load; nothing (FALSE) when both load but an entry
// point is missing.
BOOL MIB_BindSnmpApi();
// TRUE when all nine entries are set; binds the table first when nothing
// has tried to yet (the library's attach leaves it to the first query).
BOOL MIB_IsApiBound();
// Frees the system libraries and clears the table, so a later bind starts afresh.
void MIB_UnbindSnmpApi();

// Binds the own client directly (replacing any binding).
void BindOwnSnmpClient();
SnmpBinding CurrentSnmpBinding();
// The table, bound first as MIB_IsApiBound binds it.
const SnmpApiTable& SnmpApi();
