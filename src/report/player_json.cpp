/*
 * Writes a turn's leading JSON members and leaves the object open for the caller to continue and
 * end.
 */
#include "report/player_json.h"

#include "report/changes.h"
#include "report/json.h"

namespace report {

void WritePlayerMembers(Json& j, const rules::EmpireTurn& t) {
  j.Key("empire").String(std::string(1, t.Kennung)).Key("turn").Number(t.Turn);
  j.Key("world").BeginObject().Key("width").Number(t.PlayerMap.MapXSize);
  j.Key("height").Number(t.PlayerMap.MapYSize).EndObject();
  // ChangesJson must write exactly one value, for the pending key.
  j.Key("first_map").Bool(t.Changes.FirstMap).Key("changes");
  ChangesJson(j, t.Changes);
}

}  // namespace report
