#pragma once

#include <QPixmap>

// The picture of the start-up window: the product's name over a pressure gauge.
QPixmap splashPicture();
