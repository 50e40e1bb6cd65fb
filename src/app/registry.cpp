#include "app/registry.h"

#include "content/content.h"

namespace app {

void RegisterEverything() {
  // The framework's types and services, in the order in which they are discovered.

  content::RegisterContent();
}

}  // namespace app
