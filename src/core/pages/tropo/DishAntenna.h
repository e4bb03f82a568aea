#pragma once

struct TropoInput;

// A parabolic dish of diameter d (m) at wavelength lambda (m), aperture efficiency 0.5.
double DishGain(double d, double lambda);  // dBi
double DishBeam(double d, double lambda);  // beam width, degrees

// The four dishes of the troposcatter page. A transmitting dish works on its
// station's frequency, a receiving dish on the other station's.
enum class Dish { Tx1, Tx2, Rx1, Rx2 };

// Gain and beam width of one dish from its diameter at its present frequency.
void DeriveDish(TropoInput& in, Dish dish);

// All four, in the order Tx1, Tx2, Rx1, Rx2.
void DeriveDishes(TropoInput& in);
