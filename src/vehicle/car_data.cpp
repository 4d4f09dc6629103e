/*
 * Reads a car's description from a data file, optionally laid over a base file, and rejects values
 * that the simulation cannot work with. Readers overwrite a member when the file has it and
 * otherwise leave what was there, so defaults, base and file stack in that order. Ranges are
 * checked as values are read. What must be present, and most rules that compare members, are
 * checked at the end on the merged car, since either file may supply the values.
 */
#include "vehicle/car_data.h"

#include "engine/core/assets.h"

using namespace engine;

namespace Vantor {
namespace {

// Zero fails as well as a negative number.
float AsPositive(const DataNode& node) {
    const float value = node.As<float>();
    if (value <= 0) node.Fail("must be above zero");
    return value;
}

// A missing member keeps the value of the base or the default and is not checked here;
// CheckComplete looks for those that have no usable default.
void ReadPositive(const DataNode& node, std::string_view member, float& value) {
    if (node.Has(member)) value = AsPositive(node[member]);
}

// Both ends are allowed. The check is on the value that stands after reading, whichever layer it
// came from.
void ReadShare(const DataNode& node, std::string_view member, float& value) {
    node.ReadOptional(member, value);
    if (value < 0 || value > 1) node[member].Fail("must lie between 0 and 1");
}

void Read(const DataNode& node, EngineConfig& config) {
    ReadPositive(node, "MaxMotorTorque", config.MaxMotorTorque);
    node.ReadOptional("MotorTorqueFromRpmCurve", config.MotorTorqueFromRpmCurve);
    ReadPositive(node, "MaxRPM", config.MaxRPM);
    ReadPositive(node, "MinRPM", config.MinRPM);
    ReadPositive(node, "RPMEngineToRPMWheelsFast", config.RPMEngineToRPMWheelsFast);
    ReadPositive(node, "RPMEngineToRPMWheelsSlow", config.RPMEngineToRPMWheelsSlow);
    // Not held above zero, because 0 or less means that there is no limit.
    node.ReadOptional("SpeedLimit", config.SpeedLimit);
    // StepTurbo divides by this, so it must not be zero.
    ReadPositive(node, "CutOffRPM", config.CutOffRPM);
    ReadPositive(node, "TargetCutOffRPM", config.TargetCutOffRPM);
    ReadPositive(node, "CutOffTime", config.CutOffTime);
    node.ReadOptional("EnableTurbo", config.EnableTurbo);
    ReadPositive(node, "TurboIncreaseSpeed", config.TurboIncreaseSpeed);
    ReadPositive(node, "TurboDecreaseSpeed", config.TurboDecreaseSpeed);
    node.ReadOptional("TurboAdditionalTorque", config.TurboAdditionalTorque);
    node.ReadOptional("EnableBoost", config.EnableBoost);
    node.ReadOptional("BoostAmount", config.BoostAmount);
    node.ReadOptional("BoostAdditionalPower", config.BoostAdditionalPower);
    ReadShare(node, "ProbabilityBackfire", config.ProbabilityBackfire);
    ReadPositive(node, "RPMToNextGear", config.RPMToNextGear);
    node.ReadOptional("RPMToPrevGearDiff", config.RPMToPrevGearDiff);
}

void Read(const DataNode& node, GearboxConfig& config) {
    // The shift times may be zero, which gives a shift without a pause in the drive.
    node.ReadOptional("ChangeUpGearTime", config.ChangeUpGearTime);
    node.ReadOptional("ChangeDownGearTime", config.ChangeDownGearTime);
    node.ReadOptional("AutomaticGearBox", config.AutomaticGearBox);
    ReadPositive(node, "MainRatio", config.MainRatio);
    node.ReadOptional("HasRGear", config.HasRGear);
    // Written as a positive number in the file; BuildGearRatios gives it the minus sign.
    ReadPositive(node, "ReversGearRatio", config.ReversGearRatio);
    if (!node.Has("GearsRatio")) return;
    // A list replaces the base's list instead of adding to it: a file with four gears over a base
    // with five gives a car with four.
    config.GearsRatio.clear();
    for (const DataNode& ratio : node["GearsRatio"].Items()) config.GearsRatio.push_back(AsPositive(ratio));
}

void Read(const DataNode& node, SteerConfig& config) {
    // TurnSteerWheel divides by the lock, so zero is refused.
    ReadPositive(node, "MaxSteerAngle", config.MaxSteerAngle);
    node.ReadOptional("EnableSteerLimit", config.EnableSteerLimit);
    node.ReadOptional("SteerLimitCurve", config.SteerLimitCurve);
    node.ReadOptional("SteerChangeSpeedToVelocity", config.SteerChangeSpeedToVelocity);
    node.ReadOptional("SteerChangeSpeedFromVelocity", config.SteerChangeSpeedFromVelocity);
    node.ReadOptional("MaxVelocityAngleForHelp", config.MaxVelocityAngleForHelp);
    node.ReadOptional("MinSpeedForHelp", config.MinSpeedForHelp);
    node.ReadOptional("HelpDriftIntensity", config.HelpDriftIntensity);
    node.ReadOptional("HandBrakeAngularHelpCurve", config.HandBrakeAngularHelpCurve);
    node.ReadOptional("DriftResistanceCurve", config.DriftResistanceCurve);
    // This is a divisor in HelpAngularVelocity.
    ReadPositive(node, "MaxSpeedForMaxAngularHelp", config.MaxSpeedForMaxAngularHelp);
    node.ReadOptional("DriftLimitAngle", config.DriftLimitAngle);
    ReadShare(node, "ABS", config.ABS);
    ReadShare(node, "TCS", config.TCS);
}

void Read(const DataNode& node, AxleData& axle) {
    node.ReadOptional("drive", axle.drive);
    node.ReadOptional("handBrake", axle.handBrake);
    // The sign is free: a negative share steers the axle the opposite way, and SortWheels compares
    // shares by size.
    node.ReadOptional("steerPercent", axle.steerPercent);
    ReadPositive(node, "brakeTorque", axle.brakeTorque);
    node.ReadOptional("antiRollBar", axle.antiRollBar);
    node.ReadOptional("camber", axle.camber);
    node.ReadOptional("rigid", axle.rigid);
}

void Read(const DataNode& node, Suspension& suspension) {
    ReadPositive(node, "distance", suspension.distance);
    ReadPositive(node, "frequency", suspension.frequency);
    ReadPositive(node, "dampingRatio", suspension.dampingRatio);
}

void Read(const DataNode& node, FrictionCurve& curve) {
    ReadPositive(node, "extremumSlip", curve.extremumSlip);
    ReadPositive(node, "extremumValue", curve.extremumValue);
    ReadPositive(node, "asymptoteSlip", curve.asymptoteSlip);
    ReadPositive(node, "asymptoteValue", curve.asymptoteValue);
    // Tested on the merged curve, so a file that changes one slip is held against the base's other
    // one. With 0.8 for asymptoteSlip in the base, an extremumSlip of 0.9 in the file fails.
    if (curve.asymptoteSlip <= curve.extremumSlip) node.Fail("asymptoteSlip must be above extremumSlip");
}

void Read(const DataNode& node, CarDamageData& damage) {
    ReadPositive(node, "damageFactor", damage.damageFactor);
    ReadPositive(node, "deformMultiplier", damage.deformMultiplier);
    ReadPositive(node, "deformRadius", damage.deformRadius);
    ReadPositive(node, "glassHealth", damage.glassHealth);
    ReadPositive(node, "lampHealth", damage.lampHealth);
    ReadPositive(node, "engineHealth", damage.engineHealth);
    ReadPositive(node, "wheelHealth", damage.wheelHealth);
    // Its relation to the car's mass is checked in CheckComplete, once both are known.
    ReadPositive(node, "bumperMass", damage.bumperMass);
    ReadPositive(node, "looseForce", damage.looseForce);
    ReadPositive(node, "breakForce", damage.breakForce);
    ReadPositive(node, "tearSpeed", damage.tearSpeed);
    ReadPositive(node, "tearTime", damage.tearTime);
}

void Read(const DataNode& node, CarSoundData& sound) {
    // Any text is taken here; CheckComplete tests whether it names a known engine sound.
    node.ReadOptional("engine", sound.engine);
}

// Picks the Read overload by the section's type and merges member by member, so a section that
// holds one value keeps the rest of the base's. The overloads sit in an unnamed namespace and must
// be declared above this template, or the call inside it would not find them.
template <class Section>
void ReadSection(const DataNode& node, std::string_view member, Section& section) {
    if (node.Has(member)) Read(node[member], section);
}

void Read(const DataNode& file, CarData& car) {
    file.ReadOptional("name", car.name);
    file.ReadOptional("model", car.model);
    ReadPositive(file, "mass", car.mass);
    // Shares run from 0 to 1, not in percent.
    ReadShare(file, "frontWeightShare", car.frontWeightShare);
    ReadPositive(file, "centerOfMassHeight", car.centerOfMassHeight);
    ReadPositive(file, "dragArea", car.dragArea);
    file.ReadOptional("downforce", car.downforce);
    ReadPositive(file, "steerWheelMaxAngle", car.steerWheelMaxAngle);
    file.ReadOptional("startsRunning", car.startsRunning);
    ReadSection(file, "engine", car.engine);
    ReadSection(file, "gearbox", car.gearbox);
    ReadSection(file, "steer", car.steer);
    ReadSection(file, "frontAxle", car.frontAxle);
    ReadSection(file, "rearAxle", car.rearAxle);
    ReadSection(file, "suspension", car.suspension);
    ReadSection(file, "forwardFriction", car.forwardFriction);
    ReadSection(file, "sidewaysFriction", car.sidewaysFriction);
    ReadSection(file, "damage", car.damage);
    ReadSection(file, "sound", car.sound);
}

// What neither the file nor its base may leave out.
void CheckComplete(const DataNode& file, const CarData& car) {
    // A curve without keys counts as not given.
    const auto isSet = [](const Curve& curve) { return !curve.Keys().empty(); };
    // Each row pairs a condition that must hold with the message for when it does not. Some apply
    // only with a feature on: the reverse ratio may be absent without a reverse gear, and the
    // steering limit curve when the limit is off. A car with a mass of 1200 needs a bumperMass
    // below 600.
    const std::pair<bool, std::string_view> requirements[] = {
        {!car.name.empty(), "name: is missing"},
        {!car.model.empty(), "model: is missing"},
        {car.mass > 0, "mass: is missing"},
        {car.damage.bumperMass * 2 < car.mass, "damage.bumperMass: must be well below mass"},
        {car.frontAxle.drive || car.rearAxle.drive, "frontAxle.drive, rearAxle.drive: one must be true"},
        {isSet(car.engine.MotorTorqueFromRpmCurve), "engine.MotorTorqueFromRpmCurve: is missing"},
        {car.engine.MinRPM < car.engine.MaxRPM, "engine.MaxRPM: must be above MinRPM"},
        {!car.gearbox.GearsRatio.empty(), "gearbox.GearsRatio: must have at least one gear"},
        {car.gearbox.MainRatio > 0, "gearbox.MainRatio: is missing"},
        {car.gearbox.ReversGearRatio > 0 || !car.gearbox.HasRGear, "gearbox.ReversGearRatio: is missing"},
        {isSet(car.steer.SteerLimitCurve) || !car.steer.EnableSteerLimit, "steer.SteerLimitCurve: is missing"},
        {isSet(car.steer.SteerChangeSpeedToVelocity), "steer.SteerChangeSpeedToVelocity: is missing"},
        {isSet(car.steer.SteerChangeSpeedFromVelocity), "steer.SteerChangeSpeedFromVelocity: is missing"},
        {isSet(car.steer.HandBrakeAngularHelpCurve), "steer.HandBrakeAngularHelpCurve: is missing"},
        {isSet(car.steer.DriftResistanceCurve), "steer.DriftResistanceCurve: is missing"},
        {EngineSoundRpm(car.sound.engine) > 0, "sound.engine: must be four, eight or twelve"},
    };
    for (const auto& [met, problem] : requirements) {
        // The failure is reported on the car's own file, even when the value came from its base.
        if (!met) file.Fail(problem);
    }
}

}  // namespace

// Names must match exactly. The 0 for an unknown name is what CheckComplete tests for, so a real
// entry has to be above zero.
float EngineSoundRpm(std::string_view engine) {
    // As art/sound/engines.py records them.
    constexpr std::pair<std::string_view, float> Engines[] = {{"four", 4320}, {"eight", 3600}, {"twelve", 4560}};
    for (const auto& [name, rpm] : Engines) {
        if (name == engine) return rpm;
    }
    return 0;
}

CarData ReadCarData(const Assets& assets, const std::string& path) {
    const DataNode file = assets.ReadData(path);
    CarData car;
    // The base goes first so that the file's members win: a mass of 1300 in the base and 1100 in
    // the file gives 1100. A base may be incomplete, and a "base" member of its own is not
    // followed.
    if (file.Has("base")) Read(assets.ReadData(file["base"].As<std::string>()), car);
    Read(file, car);
    // This has to wait until both layers are in, or a file that relies on its base would fail.
    CheckComplete(file, car);
    return car;
}

}  // namespace Vantor
