#pragma once
// Products: one shop item, a data asset under content/assets/shop/ — its name, price,
// pictures, description and three ratings.

#include "shop/product_type.h"

#include <string>

namespace game {

struct Products {
    // The item's index in its shop; set when the shop initialises.
    int itemNumber = -10;
    ProductType productType = ProductType::CHARACTOR;
    std::string name;
    int price = 0;
    // Sprite names: the small picture of the unlock panel and the carousel's large one.
    std::string imageItem;
    std::string charImage;
    std::string animalDetail;
    // Ratings in percent, 0 to 100.
    int quality1 = 0;
    int quality2 = 0;
    int quality3 = 0;
};

}  // namespace game
