#pragma once
// The game's authored data assets, read straight from content/resources without an engine,
// for tests that check what the content says.

#include "content/geometry/scenery_shapes.h"
#include "content/geometry/soap_shape.h"
#include "platform/resources.h"

namespace test_support {

inline engine::Resources& Content() {
    static engine::Resources resources(MORVANE_RESOURCE_DIR);
    return resources;
}
inline const content::geometry::SoapShapes& Shapes() {
    return Content().Load<content::geometry::SoapShapes>(content::geometry::kSoapShapesAsset);
}
inline const content::geometry::ScenerySet& Scenery() {
    return Content().Load<content::geometry::ScenerySet>(content::geometry::kSceneryAsset);
}

}  // namespace test_support
