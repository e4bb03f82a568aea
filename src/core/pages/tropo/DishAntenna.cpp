/*
 * Works out a parabolic dish's gain and beam width from its diameter and wavelength and writes
 * them into the troposcatter input set. DeriveDish picks one dish's diameter, frequency and two
 * output fields, turns the frequency into a wavelength and fills both; DeriveDishes does this for
 * each of the four.
 */
#include "pages/tropo/DishAntenna.h"

#include <cmath>
#include <numbers>

#include "models/RadioBasics.h"
#include "pages/tropo/TropoInput.h"

double DishGain(double d, double lambda) {
    // Gain is 10 log10(0.5 (π d / λ)²): for d = 1 m and λ = 0.1 m, the ratio is 31.4 and the gain
    // about 26.9 dBi. The beam is 70 · 0.1 / 1 = 7 degrees.
    const long double ratio = std::numbers::pi_v<long double> * d / lambda;
    return static_cast<double>(10 * std::log10(0.5L * ratio * ratio));
}

double DishBeam(double d, double lambda) { return 70 * lambda / d; }

void DeriveDish(TropoInput& in, Dish dish) {
    struct Parts {
        double diameter, freq;
        double &gain, &beam;
    };
    // A receiving dish takes the other station's frequency, so Rx1 uses f2 and Rx2 uses f1.
    const Parts p = [&]() -> Parts {
        switch (dish) {
            case Dish::Tx1: return {in.TxDiam1, in.St1.Freq, in.St1.TxGain, in.TxBeam1};
            case Dish::Tx2: return {in.TxDiam2, in.St2.Freq, in.St2.TxGain, in.TxBeam2};
            case Dish::Rx1: return {in.RxDiam1, in.St2.Freq, in.St1.RxGain, in.RxBeam1};
            case Dish::Rx2: break;
        }
        return {in.RxDiam2, in.St1.Freq, in.St2.RxGain, in.RxBeam2};
    }();
    const double lambda = WaveLength(p.freq);
    p.gain = DishGain(p.diameter, lambda);
    p.beam = DishBeam(p.diameter, lambda);
}

void DeriveDishes(TropoInput& in) {
    for (Dish dish : {Dish::Tx1, Dish::Tx2, Dish::Rx1, Dish::Rx2}) DeriveDish(in, dish);
}
