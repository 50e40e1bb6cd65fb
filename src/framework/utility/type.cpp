/*
 * Answers questions about inheritance by walking the recorded direct bases and asking
 * ReflectionUtility for the Type behind each id. Is, Upcast and BaseTowards recurse through one
 * another until the target is reached.
 */
#include "framework/utility/type.h"

#include "framework/utility/reflection_utility.h"

namespace Halvory {

using Utility::ReflectionUtility;

std::string_view Type::Name() const {
  const std::string_view name = fullName;
  // Dots behind a backtick don't count: "A.B`1[C.D]" gives "B`1[C.D]". Without a dot, npos + 1 is
  // 0 and the whole name remains.
  return name.substr(name.substr(0, name.find('`')).rfind('.') + 1);
}

bool Type::Is(TypeId other) const { return other == id || BaseTowards(other); }

std::vector<const Type*> Type::Bases() const {
  std::vector<const Type*> found;
  for (const Base& base : bases) {
    if (const Type* type = ReflectionUtility::GetType(base.id)) found.push_back(type);
  }
  for (std::size_t index = 0, direct = found.size(); index < direct; ++index) {
    for (const Type* further : found[index]->Bases()) found.push_back(further);
  }
  return found;
}

void* Type::Upcast(void* object, TypeId target) const {
  if (target == id) return object;
  const Base* base = BaseTowards(target);
  if (!base || !object) return nullptr;
  // Each level applies its own cast, since a base may lie at another address within the object.
  object = base->upcast(object);
  return base->id == target ? object : ReflectionUtility::GetType(base->id)->Upcast(object, target);
}

Type& Type::FormerlyKnownAs(std::string previousName) {
  ReflectionUtility::AddFormerTypeName(*this, previousName);
  return With(FormerlyKnownAsAttribute{std::move(previousName)});
}

const Type::Base* Type::BaseTowards(TypeId target) const {
  for (const Base& base : bases) {
    if (base.id == target) return &base;
    const Type* type = ReflectionUtility::GetType(base.id);
    if (type && type->Is(target)) return &base;
  }
  return nullptr;
}

}  // namespace Halvory
